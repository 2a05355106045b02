/*
 * Asks the shared localisation manager on every call, so the result follows whether one exists
 * then.
 */
#include "ui/LocalizedFormat.h"

#include "startup/LocalizationManager.h"

namespace vekt {

std::string LocalizedFormat(const std::string& key, const std::string& builtIn) {
    if (LocalizationManager* table = LocalizationManager::instance.Get()) return table->GetLocalizedValue(key);
    return builtIn;
}

}  // namespace vekt
