/*
 * Loads the ads prefab as the game ships it and compares its three picture lists with the level
 * files on disk. The number of level files is the yardstick, so adding a level without extending
 * the banner, interstitial and rewarded lists makes the test fail.
 */
#include <filesystem>

#include "AdsLab.h"
#include "platform/storage/Folders.h"

namespace vekt {
namespace {

// Counts the .json files directly in the folder; subfolders are not entered and other extensions
// are skipped.
std::size_t LevelFileCount() {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() / "prefabs" / "levels")) {
        if (entry.path().extension() == ".json") ++count;
    }
    return count;
}

class ShippedAdsTest : public AdsLab {};

// The game advertises only itself, offline: one card per level, every shipped picture in both versions and
// carrying no link.
TEST_F(ShippedAdsTest, TheShippedPicturesAreTheLevelCardsWithoutAnyLink) {
    Build(R"({"objects":[{"prefab":"prefabs/ui/Ads.json","name":"Ads"}]})");
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->IsSelfAd());
    const auto& banners = ads->Banner()->bannerImageList;
    const auto& interstitials = ads->Interstitial()->interstitialImageList;
    const auto& rewarded = ads->RewardBasedVideo()->rbvImageList;
    ASSERT_EQ(banners.size(), LevelFileCount());
    EXPECT_EQ(interstitials.size(), banners.size());
    EXPECT_EQ(rewarded.size(), banners.size());
    for (const auto& entry : banners) {
        EXPECT_TRUE(entry.sprite);
        EXPECT_EQ(entry.prodName, "");
    }
    for (const auto* list : {&interstitials, &rewarded}) {
        for (const ImageURLPair& entry : *list) {
            // Both sprites must be there before their sizes are read below, hence an assertion
            // that ends the test rather than an expectation.
            ASSERT_TRUE(entry.spritePortrait && entry.spriteLandscape);
            EXPECT_GT(entry.spritePortrait->height, entry.spritePortrait->width);
            EXPECT_GT(entry.spriteLandscape->width, entry.spriteLandscape->height);
            EXPECT_EQ(entry.URL, "");
        }
    }
    EXPECT_EQ(ads->RewardBasedVideo()->displayDuration, 5.0f);
}

}  // namespace
}  // namespace vekt
