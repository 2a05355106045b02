/*
 * Declares the language menu, which keeps the index of the pressed button and announces it through
 * signals.
 */
#pragma once

#include "platform/scene/Signal.h"
#include "ui/MenuUserInterface.h"

namespace vekt {

class Button;

/// The first-run language menu: one button per language.
class MenuSelectLanguage : public MenuUserInterface {
public:
    void Start() override;
    void ShowMenu(bool tgt = true) override;
    int GetLanguageSelected() const { return languageSelected; }

    Ref<Button> btnEnglish;
    Ref<Button> btnChinese;
    Ref<Button> btnJapanese;
    Signal<> English_Clicked;
    Signal<> Chinese_Clicked;
    Signal<> Japanese_Clicked;
    // Raised after the chosen language's own signal, when languageSelected already holds the new
    // index.
    Signal<> LanguageSelected;
    // Stays -1 until a button is pressed.
    int languageSelected = -1;

private:
    void Choose(int index, Signal<>& languageSignal);
};

}  // namespace vekt
