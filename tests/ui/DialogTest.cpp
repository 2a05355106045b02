/*
 * Opens a yes/no dialog and a ready-to-start menu, presses their buttons and checks what listeners
 * see, which menus stay open and whether the clock stands still. The dialog holds the clock while
 * it is shown; the ready menu does not. Both start inactive and wire their buttons in their first
 * frame after opening, so a frame must run between ShowMenu and a click.
 */
#include "UiLab.h"
#include "platform/time/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/MenuConfirmation.h"
#include "ui/MenuReadyToStart.h"
#include "ui/TextColorSizeController.h"

namespace vekt {
namespace {

class DialogTest : public UiLab {
protected:
    void SetUp() override {
        Build(R"({"objects":[
          {"name":"Dialog","active":false,"components":[{"type":"MenuConfirmation",
             "txtMessage":"Dialog/Message","btnYes":"Dialog/Yes","btnNo":"Dialog/No"}],
           "children":[{"name":"Message","components":[{"type":"Text"}]},
                       {"name":"Yes","components":[{"type":"Button"}]},
                       {"name":"No","components":[{"type":"Button"}]}]},
          {"name":"Ready","active":false,"components":[{"type":"MenuReadyToStart","txtBallsCarriedOver":"Ready/Carried",
             "txtBallsCredited":"Ready/Balls","txtShakesCredited":"Ready/Shakes","btnStart":"Ready/Start"}],
           "children":[{"name":"Carried","components":[{"type":"Text"}]},
                       {"name":"Balls","components":[{"type":"Text"},{"type":"TextColorSizeController"}]},
                       {"name":"Shakes","components":[{"type":"Text"},{"type":"TextColorSizeController"}]},
                       {"name":"Start","components":[{"type":"Button"}]}]}
        ]})");
        app.Frame();
        dialog = Get<MenuConfirmation>("Dialog");
    }
    MenuConfirmation* dialog = nullptr;
};

TEST_F(DialogTest, YesClosesAndGivesTheClockBackBeforeItsListenersRun) {
    dialog->ShowMenu(true);
    app.Frame();  // the dialog's first frame wires its buttons
    dialog->ShowMenu(true);  // opening an open dialog takes no second hold on the clock
    std::vector<std::string> order;
    // The state is recorded inside the listener, since after the click it would be too late to
    // tell whether closing came before or after the event. A second hold taken by the repeated
    // ShowMenu would show up here as "stopped".
    dialog->Yes_Clicked.AddListener([&] {
        order.push_back(std::string("yes") + (dialog->IsShown() ? " open" : " closed") +
                        (Time::IsStopped() ? " stopped" : " running"));
    });
    Get<Button>("Dialog/Yes")->Click();
    EXPECT_EQ(order, (std::vector<std::string>{"yes closed running"}));
}

TEST_F(DialogTest, NoCanLeaveTheDialogOpenAndAbsentWidgetsReadEmpty) {
    // With this off, No still raises its event, but the dialog stays open and keeps its hold on
    // the clock.
    dialog->closeMenuOnNo = false;
    dialog->ShowMenu(true);
    app.Frame();
    int no = 0;
    dialog->No_Clicked.AddListener([&] { ++no; });
    Get<Button>("Dialog/No")->Click();
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(Time::IsStopped());
    // The scene binds no title text to the dialog, so reading the title must give an empty string.
    EXPECT_EQ(dialog->TitleText(), "");
    dialog->SetMessageText("Watch?");
    EXPECT_EQ(dialog->MessageText(), "Watch?");
}

TEST_F(DialogTest, ReadyMenuFillsBuiltInFormatsAndFlashesOnlyWhatIsAnnounced) {
    auto* ready = Get<MenuReadyToStart>("Ready");
    // The texts are filled while the menu is still inactive. A bonus of zero leaves its text
    // empty, whereas zero balls carried over are still written out as "0 Balls".
    ready->SetBonus(3, 0);
    ready->SetBallsCarriedOver(0);
    EXPECT_EQ(Get<Text>("Ready/Balls")->GetText(), "3 Balls Bonus");
    EXPECT_EQ(Get<Text>("Ready/Shakes")->GetText(), "");
    EXPECT_EQ(Get<Text>("Ready/Carried")->GetText(), "0 Balls");
    ready->ShowMenu(true);
    // Opening starts the flash, and only for the bonus that isn't zero.
    EXPECT_TRUE(Get<TextColorSizeController>("Ready/Balls")->isFlashingColor);
    EXPECT_FALSE(Get<TextColorSizeController>("Ready/Shakes")->isFlashingColor);
    EXPECT_FALSE(Time::IsStopped());

    app.Frame();
    int started = 0;
    ready->ReadyToStart.AddListener([&] { ++started; });
    Get<Button>("Ready/Start")->Click();
    EXPECT_EQ(started, 1);
    // Start only raises the event; the menu doesn't close itself.
    EXPECT_TRUE(ready->IsShown());
}

}  // namespace
}  // namespace vekt
