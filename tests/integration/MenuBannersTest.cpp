#include "BrannockFixture.h"
#include "ads/AdSystem.h"
#include "ui/MenuPause.h"
#include "ui/MenuReadyToStart.h"

namespace vekt {
namespace {

// The pause, ready, results and game type menus put the banner up as they open and take it down as they close.
class MenuBannersTest : public BrannockTest {
protected:
    bool BannerUp() { return AdSystem::instance && AdSystem::instance->BannerShowing("Level Transit"); }
};

TEST_F(MenuBannersTest, EachMenuWithABannerShowsItWhileOpenAndTakesItDownWhenClosed) {
    app.Frame();
    EXPECT_TRUE(BannerUp());  // the game type menu opens on the first frame
    ASSERT_TRUE(Widgets::Click("Interface/GameTypeMenu/Panel/BtnSequential"));
    app.Frame();
    auto* ready = app.Scenes().Find("Interface/ReadyMenu")->GetComponent<MenuReadyToStart>();
    ASSERT_TRUE(ready->IsShown());
    // The game type menu closing took the one banner down; the ready menu's placement puts it up again.
    EXPECT_TRUE(app.StepUntil([&] { return BannerUp(); }, static_cast<int>(2.1f * 60)));
    PressStart();
    EXPECT_FALSE(BannerUp());
    app.StepSeconds(3.0f);
    EXPECT_FALSE(BannerUp());  // none during play

    auto* pause = app.Scenes().Find("Interface/PauseMenu")->GetComponent<MenuPause>();
    pause->ShowMenu(true);
    EXPECT_TRUE(BannerUp());
    app.StepSeconds(21.0f);
    EXPECT_TRUE(BannerUp());
    pause->ShowMenu(false);
    EXPECT_FALSE(BannerUp());
}

TEST_F(MenuBannersTest, TheResultsMenuShowsTheBannerOnceTheInterstitialIsClosed) {
    manager->startingBallCount = 1;
    manager->startingShakeCount = 0;
    StartGame();
    Set().ItemDropped.Invoke();
    CloseInterstitial(60 * 60);
    EXPECT_TRUE(app.Scenes().Find("Interface/ResultsMenu")->activeInHierarchy());
    EXPECT_TRUE(BannerUp());
}

}  // namespace
}  // namespace vekt
