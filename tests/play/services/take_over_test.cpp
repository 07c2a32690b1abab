#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "play/online_test.h"

namespace {

// A game that has taken a cloud save over must look like one that was launched on that save, whatever the
// player was doing at the time.
class TakeOverTest : public OnlineTest {
protected:
    using Screen = std::set<std::string>;

    // Tasks and prizes are drawn at random, so the save brings its own.
    GameState SettledSave(int slots, int firstAnimal) {
        GameState save = SaveWith(slots, firstAnimal);
        save.CurrentDailyReward = slots;
        save.IsFacebookLoginRewarded = true;
        save.IslongTermBonusActive = slots > 4;
        save.LongTermBonusDuration = slots > 4 ? 5000 : 0;
        save.CurrentHotOffer = slots % 2;
        save.HotOfferTimeLeft = 5000;
        for (int id = 0; id < slots; ++id) save.Animals[firstAnimal + id].NumCards = 4 * slots;
        StartWith(save);
        Wait(2);
        save.DailyTasks = State().DailyTasks;
        return save;
    }

    // The main screen and every page and list that shows progress.
    Screen Tour() {
        Screen seen;
        const auto look = [&](const std::string& place) {
            Wait(1);
            for (const ScreenObject& object : Ui()) {
                if (!isPassing(object))
                    seen.insert(place + ": " + object.Name + " " + object.Text.value_or(""));
            }
        };
        look("room");
        for (const Event<> opening :
             {PopupEvents::SHOW_DAILY_REWARD_POPUP, PopupEvents::SHOW_DAILY_TASKS_POPUP,
              PopupEvents::SHOW_HOT_OFFER, PopupEvents::SHOW_RESET_POPUP}) {
            Broadcast(opening);
            look(std::string(opening.Name));
            DismissPopups();
        }
        Wait(1);
        Tap("EditButton");
        look("edit mode");
        Tap("EditButton");
        Wait(1);
        Tap("ShopButton");
        for (const char* tab : {"SoftShopTab", "ResetShopTab", "HardShopTab", "LotteryTab", "WikiTab"}) {
            Tap(tab);
            look(tab);
        }
        return seen;
    }

    void ExpectTakeOverToMatchALaunch(const GameState& local, const GameState& cloud) {
        StartWith(cloud);
        const Screen launched = Tour();

        for (const Event<> activity :
             {PopupEvents::DO_NOTHING, ShopEvents::SHOW_WIKI, GameEvents::EDIT_MODE_OPEN,
              PopupEvents::ACTIVATE_STB, PopupEvents::ACTIVATE_RESET_MODE,
              PopupEvents::SHOW_DAILY_TASKS_POPUP}) {
            SCOPED_TRACE(activity.Name);
            StartWith(local);
            Tour();
            Tap("ShopView/Close");
            Wait(1);
            Broadcast(activity);
            Wait(0.5);

            Model().CloudGameState = std::make_shared<GameState>(cloud);
            Broadcast(GameEvents::RESOLVE_CLOUD_SAVE_CONFLICT);
            Choose("Cloud");
            Ready();
            DismissPopups();
            EXPECT_FALSE(Model().IsResetReady);

            const Screen taken = Tour();
            EXPECT_THAT(without(taken, launched), testing::IsEmpty()) << "left over";
            EXPECT_THAT(without(launched, taken), testing::IsEmpty()) << "missing";
        }
    }

private:
    static Screen without(const Screen& all, const Screen& some) {
        Screen rest;
        std::ranges::set_difference(all, some, std::inserter(rest, rest.end()));
        return rest;
    }

    // What comes and goes by chance or by the second.
    static bool isPassing(const ScreenObject& object) {
        const bool isCountdown =
            object.Text && object.Text->ends_with('s') && object.Text->find(':') != std::string::npos;
        return isCountdown || object.Name.ends_with("Mouse");
    }
};

TEST_F(TakeOverTest, ASmallerHomeReplacesALargerOne) {
    ExpectTakeOverToMatchALaunch(SettledSave(7, 0), SettledSave(2, 9));
}

TEST_F(TakeOverTest, ALargerHomeReplacesASmallerOne) {
    ExpectTakeOverToMatchALaunch(SettledSave(2, 9), SettledSave(7, 18));
}

}  // namespace
