#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Signal.h"
#include "ui/MenuUserInterface.h"

namespace vekt {

class Button;
class ShowBannerAds;
class Text;
class TextColorSizeController;

/// The panel before each level: its name, the balls carried in, the bonus announcements and a start button.
class MenuReadyToStart : public MenuUserInterface {
public:
    void Awake() override;
    void Start() override;
    void ShowMenu(bool tgt = true) override;

    void SetSceneName(const std::string& value);
    void SetBallsCarriedOver(int value);
    void SetBonus(int creditedBalls = 0, int creditedShakes = 0);

    Ref<ShowBannerAds> bannerReadyToStart;  ///< Resumed while the menu is shown.
    Ref<Text> txtSceneName;
    Ref<Text> txtVersion;
    Ref<Text> txtBallsCarriedOver;
    Ref<Text> txtBallsCredited;   ///< Required.
    Ref<Text> txtShakesCredited;  ///< Required.
    Ref<Button> btnStart;
    float flashOnDuration = 0.2f;
    float flashOffDuration = 0.2f;
    float flashDuration = 2.0f;
    Color flashOnColor = Color::Red();
    Signal<> ReadyToStart;
    Ref<TextColorSizeController> tcscBallsCredited;
    Ref<TextColorSizeController> tcscShakesCredited;

private:
    void Flash(const Ref<Text>& text, const Ref<TextColorSizeController>& effect);
};

}  // namespace vekt
