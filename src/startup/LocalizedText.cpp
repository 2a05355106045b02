#include "startup/LocalizedText.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Text.h"
#include "startup/LocalizationManager.h"

namespace vekt {

// An object switched on during a frame is drawn in that frame, before its Start: filling it as it wakes keeps
// the scene's text off the screen. The start-up scene wakes its captions before the language is loaded; those
// are filled at Start.
void LocalizedText::Awake() {
    const LocalizationManager* manager = LocalizationManager::Instance();
    if (manager && manager->GetIsReady()) Fill();
}

void LocalizedText::Start() {
    if (!filled_) Fill();
}

void LocalizedText::Fill() {
    Text* text = GetComponent<Text>();
    const LocalizationManager* manager = LocalizationManager::Instance();
    if (!text || !manager || key.empty()) return;
    text->SetText(manager->GetLocalizedValue(key));
    filled_ = true;
}

VEKT_COMPONENT(LocalizedText) { t.Field("key", &LocalizedText::key); }

}  // namespace vekt
