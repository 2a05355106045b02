#include "startup/LocalizedText.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Text.h"
#include "startup/LocalizationManager.h"

namespace vekt {

void LocalizedText::Start() {
    Text* text = GetComponent<Text>();
    const LocalizationManager* manager = LocalizationManager::Instance();
    if (!text || !manager || key.empty()) return;
    text->SetText(manager->GetLocalizedValue(key));
}

VEKT_COMPONENT(LocalizedText) { t.Field("key", &LocalizedText::key); }

}  // namespace vekt
