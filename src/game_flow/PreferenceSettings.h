#pragma once

#include "platform/scene/Component.h"

namespace vekt {

class RudeRuruManager;
class Toggle;

/// The sound, music and vibration switches, kept in the preference store and applied when the game scene starts.
class PreferenceSettings : public Component {
public:
    static constexpr const char* STATUS_SOUND_ON = "STATUS_SOUND_ON";
    static constexpr const char* STATUS_MUSIC_ON = "STATUS_MUSIC_ON";
    static constexpr const char* STATUS_VIBRATION_ON = "STATUS_VIBRATION_ON";

    void Awake() override;
    void Start() override;

    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    void SetSavedMusicSetting();
    void SetSavedVibrationSetting();

    Ref<RudeRuruManager> rudeRuruManager;
    /// Switches on screen that show the stored state when the scene starts; each is optional.
    Ref<Toggle> tglSound;
    Ref<Toggle> tglMusic;
    Ref<Toggle> tglVibration;

private:
    static bool RetrieveSoundSetting();
    static bool RetrieveMusicSetting();
    static bool RetrieveVibrationSetting();
    static void SaveSoundSetting(bool tgt);
    static void SaveMusicSetting(bool tgt);
    static void SaveVibrationSetting(bool tgt);
};

}  // namespace vekt
