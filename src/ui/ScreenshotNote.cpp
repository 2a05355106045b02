/*
 * Watches the renderer's screenshot count and puts up a note when it changes. Awake keeps the
 * starting count and the widgets' colours. Update then either restarts the note through Show, or
 * ages a visible one and hands Fade its opacity. A new screenshot during a note sets the age back
 * to zero.
 */
#include "ui/ScreenshotNote.h"

#include "platform/core/TextFormat.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Files.h"
#include "platform/time/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/FadeFraction.h"
#include "ui/LocalizedFormat.h"

namespace vekt {

void ScreenshotNote::Awake() {
    // Screenshots taken before this scene are not news to it.
    if (const RenderSystem* renderer = RenderSystem::Current()) seen = renderer->LastScreenshot().count;
    if (const Text* text = txtNote.Get()) textColor = text->color;
    if (const Image* plate = imgPlate.Get()) plateColor = plate->color;
    if (GameObject* shown = note.Get()) shown->SetActive(false);
}

void ScreenshotNote::Update() {
    const RenderSystem* renderer = RenderSystem::Current();
    if (renderer && renderer->LastScreenshot().count != seen) {
        seen = renderer->LastScreenshot().count;
        Show();
        return;
    }
    if (!IsShown()) return;
    age += Time::UnscaledDeltaTime();
    if (age >= showSeconds) {
        note->SetActive(false);
        return;
    }
    // With the default times the fade's own clock is age - 1.4: negative until 1.4 s, and at 1.7 s
    // it stands at 0.3 of the 0.6 s.
    Fade(1.0f - FadeFraction(age - (showSeconds - fadeSeconds), fadeSeconds));
}

bool ScreenshotNote::IsShown() const {
    const GameObject* shown = note.Get();
    return shown && shown->activeSelf();
}

void ScreenshotNote::Show() {
    // Update calls Show only after it has found a renderer, so Current() is used without a check.
    // An empty path stands for a failed save.
    const std::filesystem::path& file = RenderSystem::Current()->LastScreenshot().file;
    if (Text* text = txtNote.Get()) {
        text->SetText(file.empty() ? LocalizedFormat(failedKey, "The screenshot could not be saved")
                                   : Format(LocalizedFormat(savedKey, "Screenshot saved: {0}"),
                                            PathToUtf8(file.filename())));
    }
    age = 0.0f;
    Fade(1.0f);
    if (GameObject* shown = note.Get()) shown->SetActive(true);
}

void ScreenshotNote::Fade(float opacity) {
    // Scales the alpha kept by Awake, not the current one, so calls on successive frames do not
    // multiply up: an alpha of 0.8 at opacity 0.5 gives 0.4 each time.
    if (Text* text = txtNote.Get()) text->color = {textColor.r, textColor.g, textColor.b, textColor.a * opacity};
    if (Image* plate = imgPlate.Get()) {
        plate->color = {plateColor.r, plateColor.g, plateColor.b, plateColor.a * opacity};
    }
}

VEKT_COMPONENT(ScreenshotNote) {
    t.Field("note", &ScreenshotNote::note)
        .Field("txtNote", &ScreenshotNote::txtNote)
        .Field("imgPlate", &ScreenshotNote::imgPlate)
        .Field("savedKey", &ScreenshotNote::savedKey)
        .Field("failedKey", &ScreenshotNote::failedKey)
        .Field("showSeconds", &ScreenshotNote::showSeconds)
        .Field("fadeSeconds", &ScreenshotNote::fadeSeconds);
}

}  // namespace vekt
