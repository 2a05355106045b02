/*
 * Applies the stored sound, music and vibration switches at scene start, and later flips them one
 * at a time on request. Sound lives in the audio listener's pause state, while music and vibration
 * live in the game manager. Each toggle reads the live state, changes it and then stores the
 * result, so the store follows what the player hears and feels.
 */
#include "game_flow/PreferenceSettings.h"

#include "game_flow/RudeRuruManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/Toggle.h"

namespace vekt {

namespace {
// On exactly when the stored integer is 1; nothing stored reads as on.
bool ReadSwitch(const char* key) { return PreferenceStore::Current().GetInt(key, 1) == 1; }
// Writes only 1 or 0, the pair that ReadSwitch tells apart; any other stored number, such as 2,
// would read as off.
void WriteSwitch(const char* key, bool on) { PreferenceStore::Current().SetInt(key, on ? 1 : 0); }
}  // namespace

// A manager already assigned is kept; otherwise one is looked up through this component. This
// happens in Awake because Start already needs it.
void PreferenceSettings::Awake() {
    if (!rudeRuruManager) rudeRuruManager = GetComponent<RudeRuruManager>();
}

void PreferenceSettings::Start() {
    AudioListener::SetPause(!RetrieveSoundSetting());
    SetSavedMusicSetting();
    SetSavedVibrationSetting();
    // Without notifying: the toggles' listeners flip the switches, and these only show them.
    if (Toggle* t = tglSound.Get()) t->SetIsOnWithoutNotify(!AudioListener::Paused());
    // Music and vibration are shown from the store, so these toggles are right even when no
    // manager took the setting.
    if (Toggle* t = tglMusic.Get()) t->SetIsOnWithoutNotify(RetrieveMusicSetting());
    if (Toggle* t = tglVibration.Get()) t->SetIsOnWithoutNotify(RetrieveVibrationSetting());
}

// Paused is the inverse of on: from unpaused, the first line pauses the listener and the second
// stores 0.
void PreferenceSettings::ToggleSound() {
    AudioListener::SetPause(!AudioListener::Paused());
    SaveSoundSetting(!AudioListener::Paused());
}

// Without a manager there is no live state to flip, so nothing is stored either.
void PreferenceSettings::ToggleMusic() {
    RudeRuruManager* manager = rudeRuruManager.Get();
    if (!manager) return;
    const bool on = !manager->IsMusicOn();
    manager->SetMusic(on);
    SaveMusicSetting(on);
}

void PreferenceSettings::ToggleVibration() {
    RudeRuruManager* manager = rudeRuruManager.Get();
    if (!manager) return;
    const bool on = !manager->IsVibrationOn();
    manager->SetVibration(on);
    SaveVibrationSetting(on);
}

// Also registered by name below, so it can be called again after Start; it reads the store afresh
// and writes nothing back.
void PreferenceSettings::SetSavedMusicSetting() {
    if (RudeRuruManager* manager = rudeRuruManager.Get()) manager->SetMusic(RetrieveMusicSetting());
}

void PreferenceSettings::SetSavedVibrationSetting() {
    if (RudeRuruManager* manager = rudeRuruManager.Get()) manager->SetVibration(RetrieveVibrationSetting());
}

bool PreferenceSettings::RetrieveSoundSetting() { return ReadSwitch(STATUS_SOUND_ON); }
bool PreferenceSettings::RetrieveMusicSetting() { return ReadSwitch(STATUS_MUSIC_ON); }
bool PreferenceSettings::RetrieveVibrationSetting() { return ReadSwitch(STATUS_VIBRATION_ON); }
void PreferenceSettings::SaveSoundSetting(bool tgt) { WriteSwitch(STATUS_SOUND_ON, tgt); }
void PreferenceSettings::SaveMusicSetting(bool tgt) { WriteSwitch(STATUS_MUSIC_ON, tgt); }
void PreferenceSettings::SaveVibrationSetting(bool tgt) { WriteSwitch(STATUS_VIBRATION_ON, tgt); }

VEKT_COMPONENT(PreferenceSettings) {
    t.Field("rudeRuruManager", &PreferenceSettings::rudeRuruManager)
        .Field("tglSound", &PreferenceSettings::tglSound)
        .Field("tglMusic", &PreferenceSettings::tglMusic)
        .Field("tglVibration", &PreferenceSettings::tglVibration)
        .Method("ToggleSound", &PreferenceSettings::ToggleSound)
        .Method("ToggleMusic", &PreferenceSettings::ToggleMusic)
        .Method("ToggleVibration", &PreferenceSettings::ToggleVibration)
        .Method("SetSavedMusicSetting", &PreferenceSettings::SetSavedMusicSetting)
        .Method("SetSavedVibrationSetting", &PreferenceSettings::SetSavedVibrationSetting);
}

}  // namespace vekt
