#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace vekt {

class Image;
class Text;

/// A short note on screen after each screenshot the screenshot key takes: the saved file's name, or that it
/// could not be saved. It shows for showSeconds of real time, so also while the game clock is stopped, and
/// fades out over the last fadeSeconds of them.
class ScreenshotNote : public Component {
public:
    Ref<GameObject> note;  ///< Shown while the note is up.
    Ref<Text> txtNote;
    Ref<Image> imgPlate;   ///< Optional backing, faded with the text.
    std::string savedKey = "SCREENSHOT_SAVED";    ///< Language key of the format; "{0}" is the file's name.
    std::string failedKey = "SCREENSHOT_FAILED";  ///< Language key of the text for a failed save.
    float showSeconds = 2.0f;
    float fadeSeconds = 0.6f;

    void Awake() override;
    void Update() override;
    bool IsShown() const;

private:
    void Show();
    void Fade(float opacity);

    int seen = 0;       // screenshots reported when last looked
    float age = 0.0f;   // real seconds the note has been up
    Color textColor;    // the widgets' own colours, faded from
    Color plateColor;
};

}  // namespace vekt
