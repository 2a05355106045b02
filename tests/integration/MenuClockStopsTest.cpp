#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "BrannockFixture.h"
#include "ui/MenuUserInterface.h"

namespace vekt {
namespace {

// The menus a player can have open together during play, each opened as the game opens it and closed through
// its own button.
struct MenuUnderTest {
    const char* path;
    const char* closeButton;
    bool stopsClock;
};
constexpr std::array<MenuUnderTest, 4> kMenus{{
    {"Interface/ConfirmDialog", "Interface/ConfirmDialog/Panel/BtnNo", true},
    {"Interface/PauseMenu", "Interface/PauseMenu/Panel/BtnResume", true},
    {"Interface/AboutMenu", "Interface/AboutMenu/Panel/BtnBack", true},
    {"Interface/ControlsMenu", "Interface/ControlsMenu/Panel/BtnBack", false},
}};

// One step of a case: open (index) or close (~index) a menu.
using Steps = std::vector<int>;

// Every order of opening and closing the four menus in which each is opened before it is closed.
void AllOrders(Steps& prefix, std::array<int, 4>& state, std::vector<Steps>& out) {
    bool done = true;
    for (int m = 0; m < 4; ++m) {
        if (state[m] == 2) continue;
        done = false;
        const int step = state[m] == 0 ? m : ~m;
        ++state[m];
        prefix.push_back(step);
        AllOrders(prefix, state, out);
        prefix.pop_back();
        --state[m];
    }
    if (done) out.push_back(prefix);
}

std::string Describe(const Steps& steps, std::size_t upTo) {
    std::string text;
    for (std::size_t i = 0; i <= upTo && i < steps.size(); ++i) {
        const int m = steps[i] >= 0 ? steps[i] : ~steps[i];
        text += std::string(steps[i] >= 0 ? " open " : " close ") + kMenus[m].path;
    }
    return text;
}

class MenuClockStopsTest : public BrannockTest {
protected:
    MenuUserInterface& Menu(int m) { return *app.Scenes().Find(kMenus[m].path)->GetComponent<MenuUserInterface>(); }
    void Open(int m) {
        if (m == 0) {
            manager->ConfirmAddBalls();  // the bonus request, as its button asks for it
        } else {
            Menu(m).ShowMenu(true);
        }
    }
    // Whether the game clock moves over one frame.
    bool ClockRuns() {
        const double before = Time::GameTimeExact();
        app.Frame();
        return Time::GameTimeExact() > before;
    }
};

TEST_F(MenuClockStopsTest, TheClockRunsExactlyWhileNoClockStoppingMenuIsOpenInEveryOrder) {
    StartGame();
    ASSERT_TRUE(ClockRuns());
    std::vector<Steps> orders;
    Steps prefix;
    std::array<int, 4> state{};
    AllOrders(prefix, state, orders);
    ASSERT_EQ(orders.size(), 2520u);  // 8! / 2^4

    for (const Steps& steps : orders) {
        std::array<bool, 4> open{};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const int m = steps[i] >= 0 ? steps[i] : ~steps[i];
            if (steps[i] >= 0) {
                Open(m);
            } else {
                ASSERT_TRUE(Widgets::Click(kMenus[m].closeButton)) << Describe(steps, i);
            }
            open[m] = steps[i] >= 0;
            ASSERT_EQ(Menu(m).IsShown(), open[m]) << Describe(steps, i);
            bool stopped = false;
            for (int k = 0; k < 4; ++k) stopped = stopped || (open[k] && kMenus[k].stopsClock);
            ASSERT_EQ(ClockRuns(), !stopped) << Describe(steps, i);
        }
    }
}

}  // namespace
}  // namespace vekt
