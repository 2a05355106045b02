/*
 * Runs a yes/no dialog: button clicks go to YesAction or NoAction, which close the dialog if so
 * configured and then raise the matching signal. ShowMenu ties the clock stop to the shown state.
 * The remaining accessors pass texts and pictures through to the widgets and tolerate missing
 * ones.
 */
#include "ui/MenuConfirmation.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace vekt {

namespace {
// A missing widget reads as an empty string, and writing to it does nothing.
std::string TextOf(const Ref<Text>& text) { return text ? text->GetText() : std::string(); }
void SetTextOf(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void MenuConfirmation::Start() {
    if (Button* b = btnYes.Get()) {
        // Listeners already on the button are dropped, so that a click runs this dialog's action
        // and none added earlier.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(*this, [this] { YesAction(); });
    }
    if (Button* b = btnNo.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(*this, [this] { NoAction(); });
    }
}

// Closing first gives the clock back before any listener runs.
void MenuConfirmation::YesAction() {
    // With closeMenuOnYes off, the dialog stays open and keeps the clock stopped while listeners
    // run.
    if (closeMenuOnYes) ShowMenu(false);
    Yes_Clicked.Invoke();
}

void MenuConfirmation::NoAction() {
    // Same order as for yes, so a listener may open the dialog again without it being closed right
    // after.
    if (closeMenuOnNo) ShowMenu(false);
    No_Clicked.Invoke();
}

void MenuConfirmation::ShowMenu(bool tgt) {
    // A repeated call with the same state returns here, which keeps Take and Release in pairs.
    if (tgt == IsShown()) return;
    MenuUserInterface::ShowMenu(tgt);
    if (tgt) {
        clockStop.Take();
    } else {
        clockStop.Release();
    }
}

std::string MenuConfirmation::TitleText() const { return TextOf(txtTitle); }
void MenuConfirmation::SetTitleText(const std::string& value) { SetTextOf(txtTitle, value); }
std::string MenuConfirmation::MessageText() const { return TextOf(txtMessage); }
void MenuConfirmation::SetMessageText(const std::string& value) { SetTextOf(txtMessage, value); }
std::string MenuConfirmation::YesText() const { return TextOf(txtYes); }
void MenuConfirmation::SetYesText(const std::string& value) { SetTextOf(txtYes, value); }
std::string MenuConfirmation::NoText() const { return TextOf(txtNo); }
void MenuConfirmation::SetNoText(const std::string& value) { SetTextOf(txtNo, value); }

// Gives null when there is no image widget, just as for an image without a sprite.
std::shared_ptr<const Sprite> MenuConfirmation::YesImage() const { return imgYes ? imgYes->sprite : nullptr; }
void MenuConfirmation::SetYesImage(std::shared_ptr<const Sprite> value) {
    if (imgYes) imgYes->sprite = std::move(value);
}
std::shared_ptr<const Sprite> MenuConfirmation::NoImage() const { return imgNo ? imgNo->sprite : nullptr; }
void MenuConfirmation::SetNoImage(std::shared_ptr<const Sprite> value) {
    if (imgNo) imgNo->sprite = std::move(value);
}

VEKT_COMPONENT(MenuConfirmation) {
    t.Base<MenuUserInterface>()
        .Field("txtTitle", &MenuConfirmation::txtTitle)
        .Field("txtMessage", &MenuConfirmation::txtMessage)
        .Field("btnYes", &MenuConfirmation::btnYes)
        .Field("closeMenuOnYes", &MenuConfirmation::closeMenuOnYes)
        .Field("imgYes", &MenuConfirmation::imgYes)
        .Field("txtYes", &MenuConfirmation::txtYes)
        .Field("Yes_Clicked", &MenuConfirmation::Yes_Clicked)
        .Field("btnNo", &MenuConfirmation::btnNo)
        .Field("closeMenuOnNo", &MenuConfirmation::closeMenuOnNo)
        .Field("imgNo", &MenuConfirmation::imgNo)
        .Field("txtNo", &MenuConfirmation::txtNo)
        .Field("No_Clicked", &MenuConfirmation::No_Clicked);
}

}  // namespace vekt
