#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"

namespace vekt {

class AudioClip;
class AudioSource;

/// Background music from a playlist: it looks at its audio player periodically and starts the next clip when
/// nothing plays.
class MusicListPlayer : public Component {
public:
    enum class Mode { Idle = 0, Sequential = 1, Randomized = 2 };

    void Start() override;

    bool IsIdle() const { return currentMode == Mode::Idle; }
    bool IsSequential() const { return currentMode == Mode::Sequential; }
    bool IsRandomized() const { return currentMode == Mode::Randomized; }
    void SetPlayMode(bool isRandomized = true);
    void ResetPlayMode();
    void Stop();
    void PlayMusicInList();
    void CheckPlay();

    std::vector<std::shared_ptr<const AudioClip>> musicClips;
    Mode mode = Mode::Idle;
    float checkPeriod = 1.0f;
    Mode currentMode = Mode::Idle;
    Ref<AudioSource> audsrc;
    int musicIndex = -1;
};

VEKT_ENUM_NAMES(MusicListPlayer::Mode, "Idle", "Sequential", "Randomized");

}  // namespace vekt
