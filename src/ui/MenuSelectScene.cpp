/*
 * Shows a level picker that plays a sound and holds the clock on opening, and turns a picked level
 * into a closed menu and a signal.
 */
#include "ui/MenuSelectScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void MenuSelectScene::Awake() { audsrc = GetComponent<AudioSource>(); }

void MenuSelectScene::ShowMenu(bool tgt) {
    MenuUserInterface::ShowMenu(tgt);
    if (tgt) {
        if (AudioSource* source = audsrc.Get(); source && showMenuSound) source->PlayOneShot(showMenuSound);
        clockStop.Take();
    } else {
        clockStop.Release();
    }
}

void MenuSelectScene::SetSelectedLevel(int value) {
    // Stored before the menu closes and the signal is raised, so a listener can read
    // GetSelectedLevel and finds this menu already hidden.
    selectedLevel = value;
    if (IsShown()) ShowMenu(false);
    LevelSelected.Invoke();
}

VEKT_COMPONENT(MenuSelectScene) {
    t.Base<MenuUserInterface>()
        .Field("showMenuSound", &MenuSelectScene::showMenuSound)
        .Field("LevelSelected", &MenuSelectScene::LevelSelected)
        .Method("SetSelectedLevel", &MenuSelectScene::SetSelectedLevel);
}

}  // namespace vekt
