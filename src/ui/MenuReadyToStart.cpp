/*
 * Fills the texts of a panel shown before play and flashes its bonus lines when it opens. Awake
 * looks up the flash effects beside the two bonus texts, and Start passes the button's click on as
 * the ReadyToStart signal. The setters write the texts; ShowMenu then decides from the bonus texts
 * whether to flash, so SetBonus has to come before ShowMenu(true) for a new bonus to be announced.
 */
#include "ui/MenuReadyToStart.h"

#include "ads/ShowBannerAds.h"
#include "platform/core/TextFormat.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/LocalizedFormat.h"
#include "ui/TextColorSizeController.h"

namespace vekt {

void MenuReadyToStart::Awake() {
    if (txtBallsCredited) tcscBallsCredited = txtBallsCredited->GetComponent<TextColorSizeController>();
    if (txtShakesCredited) tcscShakesCredited = txtShakesCredited->GetComponent<TextColorSizeController>();
}

void MenuReadyToStart::Start() {
    if (Button* button = btnStart.Get()) button->onClick.AddListener(*this, [this] { ReadyToStart.Invoke(); });
    if (Text* text = txtVersion.Get()) text->SetText(Device::Version());
}

void MenuReadyToStart::SetSceneName(const std::string& value) {
    if (Text* text = txtSceneName.Get()) text->SetText(value);
}

void MenuReadyToStart::SetBallsCarriedOver(int value) {
    Text* text = txtBallsCarriedOver.Get();
    if (!text) return;
    text->SetText(Format(LocalizedFormat("MESSAGE_FORMAT_BALLS_CARRIED_OVER", "{0} Balls"), value));
}

void MenuReadyToStart::SetBonus(int creditedBalls, int creditedShakes) {
    if (Text* text = txtBallsCredited.Get()) {
        // A bonus of zero or less empties the text, which is also what keeps Flash from running on
        // it: SetBonus(3, 0) gives "3 Balls Bonus" in the default format and leaves the shakes
        // line blank.
        text->SetText(creditedBalls <= 0
                          ? std::string()
                          : Format(LocalizedFormat("MESSAGE_FORMAT_BALLS_CREDITED", "{0} Balls Bonus"), creditedBalls));
    }
    if (Text* text = txtShakesCredited.Get()) {
        text->SetText(creditedShakes <= 0 ? std::string()
                                          : Format(LocalizedFormat("MESSAGE_FORMAT_SHAKES_CREDITED", "{0} Shakes Bonus"),
                                                   creditedShakes));
    }
}

void MenuReadyToStart::ShowMenu(bool tgt) {
    MenuUserInterface::ShowMenu(tgt);
    if (ShowBannerAds* banner = bannerReadyToStart.Get()) {
        // This return covers hiding only when there is a banner; the check after the block does
        // the same for a panel without one, so hiding does not flash the bonus lines.
        if (!tgt) {
            banner->Pause();
            return;
        }
        banner->Resume();
    }
    if (!tgt) return;
    Flash(txtBallsCredited, tcscBallsCredited);
    Flash(txtShakesCredited, tcscShakesCredited);
}

void MenuReadyToStart::Flash(const Ref<Text>& text, const Ref<TextColorSizeController>& effect) {
    // Skips a text without an effect, and an empty one, which is what SetBonus leaves when nothing
    // was credited.
    if (!effect || !text || text->GetText().empty()) return;
    effect->FlashColor(flashOnColor, effect->textColorOriginal, flashOnDuration, flashOffDuration, flashDuration);
}

VEKT_COMPONENT(MenuReadyToStart) {
    t.Base<MenuUserInterface>()
        .Field("bannerReadyToStart", &MenuReadyToStart::bannerReadyToStart)
        .Field("txtSceneName", &MenuReadyToStart::txtSceneName)
        .Field("txtVersion", &MenuReadyToStart::txtVersion)
        .Field("txtBallsCarriedOver", &MenuReadyToStart::txtBallsCarriedOver)
        .Field("txtBallsCredited", &MenuReadyToStart::txtBallsCredited)
        .Field("txtShakesCredited", &MenuReadyToStart::txtShakesCredited)
        .Field("btnStart", &MenuReadyToStart::btnStart)
        .Field("flashOnDuration", &MenuReadyToStart::flashOnDuration)
        .Field("flashOffDuration", &MenuReadyToStart::flashOffDuration)
        .Field("flashDuration", &MenuReadyToStart::flashDuration)
        .Field("flashOnColor", &MenuReadyToStart::flashOnColor)
        .Field("ReadyToStart", &MenuReadyToStart::ReadyToStart);
}

}  // namespace vekt
