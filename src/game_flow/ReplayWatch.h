#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace vekt {

class GameObject;
class ReplayPlayer;
class RudeRuruManager;

/// Watching a records board game again: the results menu asks for it, the scene starts afresh and the game plays
/// back through the real loop at 1x, 2x or 4x, with a skip to the next level, until it ends on the results. A
/// replay this build cannot play is refused with a message and nothing else changes.
class ReplayWatch : public Component {
public:
    Ref<RudeRuruManager> rudeRuruManager;
    Ref<GameObject> watchBar;  ///< The speed, skip and stop buttons, shown while a game plays back.

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Plays back the replay of the board entry of that date, in a fresh scene.
    void Watch(const std::string& dateTime);
    /// 1, 2 or 4 frames of play to each picture.
    void SetSpeed(int framesPerPicture);
    /// Runs without pictures until the next level starts.
    void SkipToNextLevel();
    /// Ends the playback where it is and shows the results.
    void StopWatching();
    bool IsWatching() const;

private:
    void Begin(const std::filesystem::path& file);
    void Finish();
    void Refuse(const std::string& why);
    /// The player's buttons that would hold the clock under the playback (pause, bonus requests) go while it runs.
    void ShowPlayerButtons(bool shown);

    /// The replay asked for before the scene was started afresh for it.
    static inline std::filesystem::path pending_;
    /// Outlives the scene while the playback starts a fresh one between the parts of a continued game.
    static inline std::unique_ptr<ReplayPlayer> player_;
    bool handedOn_ = false;  ///< This scene asked for the replay; the fresh one plays it.
    int speed_ = 1;
    int skipFrom_ = -1;  ///< Levels played when a skip was asked for; -1 when none is under way.
};

}  // namespace vekt
