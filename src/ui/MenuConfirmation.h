/*
 * Declares a dialog that callers fill with texts and pictures, open with ShowMenu and listen to
 * through two signals. Its setters write straight into the widgets, so nothing is stored here and
 * a value lasts only as long as its widget.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Signal.h"
#include "platform/time/ClockStop.h"
#include "ui/MenuUserInterface.h"

namespace vekt {

class Button;
class Image;
class Sprite;
class Text;

/// The yes/no dialog; the game clock stands still while it is open.
class MenuConfirmation : public MenuUserInterface {
public:
    void Start() override;
    void ShowMenu(bool tgt = true) override;

    std::string TitleText() const;
    void SetTitleText(const std::string& value);
    std::string MessageText() const;
    void SetMessageText(const std::string& value);
    std::shared_ptr<const Sprite> YesImage() const;
    void SetYesImage(std::shared_ptr<const Sprite> value);
    std::string YesText() const;
    void SetYesText(const std::string& value);
    std::shared_ptr<const Sprite> NoImage() const;
    void SetNoImage(std::shared_ptr<const Sprite> value);
    std::string NoText() const;
    void SetNoText(const std::string& value);

    Ref<Text> txtTitle;
    Ref<Text> txtMessage;
    Ref<Button> btnYes;
    // When false, a yes click only raises the signal, and whoever listens has to close the dialog.
    bool closeMenuOnYes = true;
    Ref<Image> imgYes;
    Ref<Text> txtYes;
    // Raised after the dialog has closed, if it closes on yes.
    Signal<> Yes_Clicked;
    Ref<Button> btnNo;
    bool closeMenuOnNo = true;
    Ref<Image> imgNo;
    Ref<Text> txtNo;
    Signal<> No_Clicked;
    ClockStop clockStop;  ///< Held while the menu is shown.

private:
    void YesAction();
    void NoAction();
};

}  // namespace vekt
