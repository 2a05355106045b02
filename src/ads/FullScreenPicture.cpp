/*
 * Picks an entry from a picture list, shows its sprite and points the button at its link, keeping
 * the position in an index the caller owns.
 */
#include "ads/FullScreenPicture.h"

#include "ads/AdRandom.h"
#include "platform/device/Device.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace vekt {

void FullScreenPicture::Choose(const std::vector<ImageURLPair>& list, bool randomized, AdOrientation orientation,
                               int& currentIndex, Image& holder, Button* button, const Component& owner) {
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    currentIndex = randomized ? AdRandom::Range(0, count) : (currentIndex + 1) % count;
    const ImageURLPair& entry = list[static_cast<std::size_t>(currentIndex)];
    holder.sprite = entry.spritePortrait;
    if (orientation == AdOrientation::Landscape && entry.spriteLandscape) holder.sprite = entry.spriteLandscape;
    if (!button) return;
    // Cleared before the link is checked, or a picture without a link would still open the
    // previous one's.
    button->onClick.RemoveAllListeners();
    if (entry.URL.empty()) return;
    // The listener holds pointers, so it reads the list and index as they stand at the click; the
    // bounds check covers a list that has since shrunk.
    const std::vector<ImageURLPair>* entries = &list;
    const int* index = &currentIndex;
    button->onClick.AddListener(owner, [entries, index] {
        if (*index >= 0 && *index < static_cast<int>(entries->size())) {
            Device::OpenURL((*entries)[static_cast<std::size_t>(*index)].URL);
        }
    });
}

}  // namespace vekt
