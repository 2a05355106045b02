#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/widgets/Graphic.h"

namespace vekt {

/// A widget that takes presses. EventSystem sends it the press that went down on it (or on a graphic of an
/// object below it) and the release; a release over it is a click.
/// While pressed, targetGraphic (or the object's own graphic) is tinted pressedColor; while it has the controller's
/// focus, focusedColor; non-interactable, disabledColor.
class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1};
    Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5f};
    Color focusedColor{1.0f, 0.62f, 0.5f, 1};

    /// Interactable, enabled and on an active object.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    bool IsFocused() const { return focused_; }
    void SetFocused(bool focused);

    virtual void OnPointerDown();
    /// The press ended, over the widget or not (or it was called off).
    virtual void OnPointerUp();
    /// A press that went down on this widget was released over it; after OnPointerUp.
    virtual void OnPointerClick() = 0;

    void Start() override;
    void LateUpdate() override;

protected:
    Graphic* TintTarget() const;
    void ApplyTint();

private:
    bool pressed_ = false;
    bool focused_ = false;
};

}  // namespace vekt
