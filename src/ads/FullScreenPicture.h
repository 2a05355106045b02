#pragma once

#include <vector>

#include "ads/AdOrientation.h"
#include "ads/ImageURLPair.h"

namespace vekt {

class Button;
class Component;
class Image;

/// The picture choice that the house rewarded ad and interstitial share: the next (or a random) entry of the set
/// goes into the holder in the version for the orientation, and the picture button opens that entry's link.
class FullScreenPicture {
public:
    /// Chooses a new currentIndex and shows it; nothing for an empty set. The button's click, when given, is
    /// replaced by one that opens the link of the entry at currentIndex when clicked (none for an empty link);
    /// the click listener lives no longer than owner, which also holds list and currentIndex.
    static void Choose(const std::vector<ImageURLPair>& list, bool randomized, AdOrientation orientation,
                       int& currentIndex, Image& holder, Button* button, const Component& owner);
};

}  // namespace vekt
