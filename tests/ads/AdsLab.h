/*
 * Supplies the fixture shared by the ad tests: an application, a JSON scene with the ad facade,
 * and helpers to look into it. A test composes the text with FacadeScene and hands it to Build,
 * which creates the objects, runs one frame and stores the facade in ads. Only then can Get, Shown
 * and the facade be used. Time passes through RunRealSeconds, which counts sixty frames to the
 * second, so 2.1 seconds are 126 frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/AdSystem.h"
#include "platform/app/Application.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/widgets/Sprite.h"
#include "support/SceneText.h"

namespace vekt {

/// Three pictures that stand for A, B and C; the second one lacks a landscape version.
inline const char* kPictureA = "sprites/icon_yes.png";
inline const char* kPictureALandscape = "sprites/icon_no.png";
inline const char* kPictureB = "sprites/icon_play.png";
inline const char* kPictureC = "sprites/icon_trophy.png";
inline const char* kPictureCLandscape = "sprites/icon_back.png";

/// A headless application of a chosen screen size with a facade, its three house components and their holders on
/// a canvas of its own, laid out as the game lays them out; pictures come in order unless a test says otherwise.
class AdsLab : public ::testing::Test {
protected:
    static ApplicationOptions Sized(int width, int height) {
        ApplicationOptions options;
        options.windowWidth = width;
        options.windowHeight = height;
        return options;
    }
    // The default size is a portrait phone screen, and the banner tests' expected sizes follow
    // from it. Orientation is a static that outlives a test, so it is reset here and again in the
    // destructor.
    explicit AdsLab(int width = 1080, int height = 1920) : app(Sized(width, height)) {
        Screen::orientation = ScreenOrientation::AutoRotation;
    }
    ~AdsLab() override { Screen::orientation = ScreenOrientation::AutoRotation; }

    /// The facade scene; extra objects (placements, menus) are appended to its list of objects.
    static std::string FacadeScene(const std::string& facadeFields = "", const std::string& extraObjects = "",
                                   bool withRewarded = true) {
        // The second entry also has no URL, while the first and third have both a landscape
        // picture and a URL. Interstitial and rewarded ad share this list.
        const std::string pictures = std::string(R"([{"spritePortrait":")") + kPictureA + R"(","spriteLandscape":")" +
                                     kPictureALandscape + R"(","URL":"vekt-test://a"},{"spritePortrait":")" +
                                     kPictureB + R"("},{"spritePortrait":")" + kPictureC +
                                     R"(","spriteLandscape":")" + kPictureCLandscape + R"(","URL":"vekt-test://c"}])";
        // The components name their holders and buttons by path, so the names in the children
        // below must match those strings. facadeFields lands directly after the type and
        // extraObjects directly after the facade object; text passed in either must therefore
        // begin with a comma. The banner's 320 by 50 gives the shape that the fitting tests reckon
        // with.
        return std::string(R"({"objects":[{"name":"Ads","components":[
            {"type":"Canvas","sortingOrder":100},
            {"type":"AdSystem")") + facadeFields + R"(},
            {"type":"SelfAdBanner","randomized":false,"imageHolder":"Ads/Banner","btnBanner":"Ads/Banner",
             "bannerImageList":[{"sprite":")" + kPictureA + R"(","prodName":"vekt.a"},{"sprite":")" + kPictureB +
               R"("},{"sprite":")" + kPictureC + R"(","prodName":"vekt.c"}]},
            {"type":"SelfAdInterstitial","randomized":false,"imageHolder":"Ads/Interstitial",
             "btnInterstitial":"Ads/Interstitial/Picture","btnClose":"Ads/Interstitial/Close",
             "interstitialImageList":)" + pictures + "}" +
               (withRewarded ? R"(,{"type":"SelfAdRewardBasedVideo","randomized":false,"imageHolder":"Ads/Rewarded",
             "btnRBV":"Ads/Rewarded/Picture","btnSkip":"Ads/Rewarded/Skip","btnClose":"Ads/Rewarded/Close",
             "txtCountdown":"Ads/Rewarded/Countdown","rbvImageList":)" + pictures + "}"
                             : std::string()) + R"(],
          "children":[
            {"name":"Banner","components":[{"type":"RectTransform","anchorMin":[0.5,0],"anchorMax":[0.5,0],
               "pivot":[0.5,0],"sizeDelta":[320,50]},{"type":"Image"},{"type":"Button"}]},
            {"name":"Interstitial","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],
               "sizeDelta":[0,0]},{"type":"Image"}],
             "children":[{"name":"Picture","components":[{"type":"RectTransform"},{"type":"Button"}]},
                         {"name":"Close","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button"}]}]},
            {"name":"Rewarded","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],
               "sizeDelta":[0,0]},{"type":"Image"}],
             "children":[{"name":"Picture","components":[{"type":"RectTransform"},{"type":"Button"}]},
                         {"name":"Skip","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button"}]},
                         {"name":"Close","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button"}]},
                         {"name":"Countdown","components":[{"type":"RectTransform"},{"type":"Text"}]}]}
          ]})" + extraObjects + "]}";
    }

    /// Builds the scene and runs its first frame.
    void Build(const std::string& text) {
        const auto errors = BuildSceneText(text, "ads-lab");
        // Scene errors fail the test but do not stop it; the frame still runs on whatever was
        // built.
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
        app.Frame();
        // Read from the shared instance and not from the new scene, so after a second Build this
        // is whichever facade holds that place. It is null if none does.
        ads = AdSystem::instance.Get();
    }
    template <class T>
    T* Get(const std::string& path) {
        GameObject* object = app.Scenes().Find(path);
        // A non-fatal check, as GoogleTest allows the fatal kind only in functions returning void.
        // A missing object fails the test and gives null; a missing component gives null without a
        // message.
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<T>() : nullptr;
    }
    bool Shown(const std::string& path) {
        GameObject* object = app.Scenes().Find(path);
        // A path that finds nothing counts as not shown, so a misspelt one passes an EXPECT_FALSE.
        return object && object->activeInHierarchy();
    }
    /// Runs frames for about that many real seconds.
    void RunRealSeconds(float seconds) { app.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Tests compare the result directly with an Image's sprite, which relies on loading a path
    // again giving an equal pointer.
    static std::shared_ptr<const Sprite> Picture(const char* path) { return Sprite::Load(path); }

    Application app;
    // A plain pointer into the scene: not to be used once the facade's object has been destroyed.
    AdSystem* ads = nullptr;
};

}  // namespace vekt
