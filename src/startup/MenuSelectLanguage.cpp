/*
 * Turns a press on one of the language buttons into a stored index and two signals. Start ties
 * each button to Choose with its own index; Choose keeps the index, hides the menu, then raises
 * the language's own signal and after it LanguageSelected. StartUpManager listens to that last
 * signal and reads languageSelected from it.
 */
#include "startup/MenuSelectLanguage.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Button.h"

namespace vekt {

void MenuSelectLanguage::Start() {
    const auto wire = [this](const Ref<Button>& button, int index, Signal<>& languageSignal) {
        // Earlier listeners are dropped first, so one press runs Choose once. A button that is not
        // set is skipped.
        if (Button* b = button.Get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(*this, [this, index, &languageSignal] { Choose(index, languageSignal); });
        }
    };
    wire(btnEnglish, 0, English_Clicked);
    wire(btnChinese, 1, Chinese_Clicked);
    wire(btnJapanese, 2, Japanese_Clicked);
}

void MenuSelectLanguage::Choose(int index, Signal<>& languageSignal) {
    // Set before the signals go out, because their listeners read it.
    languageSelected = index;
    ShowMenu(false);
    languageSignal.Invoke();
    LanguageSelected.Invoke();
}

void MenuSelectLanguage::ShowMenu(bool tgt) {
    // A menu already in the wanted state is left alone, so the base class acts only on a change.
    if (tgt != IsShown()) MenuUserInterface::ShowMenu(tgt);
}

VEKT_COMPONENT(MenuSelectLanguage) {
    t.Base<MenuUserInterface>()
        .Field("btnEnglish", &MenuSelectLanguage::btnEnglish)
        .Field("btnChinese", &MenuSelectLanguage::btnChinese)
        .Field("btnJapanese", &MenuSelectLanguage::btnJapanese)
        .Field("English_Clicked", &MenuSelectLanguage::English_Clicked)
        .Field("Chinese_Clicked", &MenuSelectLanguage::Chinese_Clicked)
        .Field("Japanese_Clicked", &MenuSelectLanguage::Japanese_Clicked)
        .Field("LanguageSelected", &MenuSelectLanguage::LanguageSelected);
}

}  // namespace vekt
