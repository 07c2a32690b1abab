/*
 * Compares the screens of a game that took a cloud save over with those of a game launched on the
 * same save. A tour walks the main screen, the popups and the shop's tabs and gathers names, texts
 * and pictures into a set of strings. The launch gives the reference set; then, for each activity,
 * the local save is started, the activity is begun, the cloud's side is chosen and a second tour
 * must yield the same set.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "play/online_test.h"
#include "shell/main_view/game_view.h"

namespace {

// A game that has taken a cloud save over must look like one that was launched on that save, whatever the
// player was doing at the time.
class TakeOverTest : public OnlineTest {
protected:
    using Sights = std::set<std::string>;

    // Tasks are drawn at random, so the save brings its own.
    GameState SettledSave(int slots, int firstAnimal) {
        // The values hang on the number of slots so that two saves differ widely: 7 slots give a
        // long bonus, hot offer 1 and 28 cards for each animal, while 2 slots give no bonus, offer
        // 0 and 8 cards.
        GameState save = SaveWith(slots, firstAnimal);
        save.CurrentDailyReward = slots;
        save.IsGachaPackageFirstOpened = true;
        save.Packages = slots;
        save.IslongTermBonusActive = slots > 4;
        save.LongTermBonusDuration = slots > 4 ? 5000 : 0;
        save.CurrentHotOffer = slots % 2;
        save.HotOfferTimeLeft = 5000;
        for (int id = 0; id < slots; ++id) save.Animals[firstAnimal + id].NumCards = 4 * slots;
        // The game is really started on the save, so that it draws the tasks that are then copied
        // into it. Without them two starts on one save could show different tasks.
        StartWith(save);
        Wait(2);
        save.DailyTasks = State().DailyTasks;
        return save;
    }

    // Animals 9 and 10, which neither of the larger saves in the tests below has, so an animal
    // left over from the other save shows up in the comparison.
    GameState BeginnersSave() {
        GameState beginner = SettledSave(2, 9);
        beginner.IsTutorialPassed = false;
        beginner.CurrentTutorilStep = static_cast<int>(TutorialSteps::Get700Coins);
        return beginner;
    }

    void ExpectTakeOverToMatchALaunch(const GameState& local, const GameState& cloud) {
        StartWith(cloud);
        const Sights launched = tour();

        for (const auto& [activity, begin] : activities()) {
            SCOPED_TRACE(activity);
            StartWith(local);
            // Visits every page on the local save first, so that whatever a page keeps from it has
            // a chance to show after the take-over.
            tour();
            begin();
            Wait(0.5);

            // The copy is put straight into the model and the question raised by hand, so no
            // sign-in or upload is needed.
            Model().CloudGameState = std::make_shared<GameState>(cloud);
            Broadcast(GameEvents::RESOLVE_CLOUD_SAVE_CONFLICT);
            Choose("Cloud");
            EXPECT_FALSE(Model().IsPopupDisplayed);
            Ready();
            DismissPopups();
            EXPECT_FALSE(Model().IsResetReady);

            const Sights taken = tour();
            // The difference is taken both ways, since one set may hold the other and still not
            // equal it.
            EXPECT_THAT(without(taken, launched), testing::IsEmpty()) << "left over";
            EXPECT_THAT(without(launched, taken), testing::IsEmpty()) << "missing";
        }
    }

private:
    static std::map<std::string, std::function<void()>> activities() {
        // The event is captured by value, because the returned function runs after this one has
        // ended.
        const auto sending = [](Event<> event) { return [event] { Broadcast(event); }; };
        return {{"nothing", [] {}},
                {"encyclopedia", sending(ShopEvents::SHOW_WIKI)},
                {"edit mode", sending(GameEvents::EDIT_MODE_OPEN)},
                {"candy rain", sending(PopupEvents::ACTIVATE_STB)},
                {"prestige", sending(PopupEvents::ACTIVATE_RESET_MODE)},
                {"package",
                 [] {
                     Broadcast(ShopEvents::SHOW_GACHA);
                     Broadcast(GameEvents::OPEN_GACHA_PACKAGE, true);
                 }},
                {"calendar's offer", [] { GameView::View().ShowDailyRewardsOfferPopup(); }}};
    }

    // The main screen, and every page and list that shows progress.
    Sights tour() {
        Sights seen;
        look("room", seen);
        for (const Event<> opening :
             {PopupEvents::SHOW_DAILY_REWARD_POPUP, PopupEvents::SHOW_DAILY_TASKS_POPUP,
              PopupEvents::SHOW_HOT_OFFER, PopupEvents::SHOW_RESET_POPUP, GameEvents::EDIT_MODE_OPEN}) {
            Broadcast(opening);
            look(std::string(opening.Name), seen);
            DismissPopups();
        }
        Broadcast(GameEvents::EDIT_MODE_OPEN);
        Broadcast(ShopEvents::SHOP_OPEN);
        for (const char* tab : {"SoftShopTab", "ResetShopTab", "HardShopTab", "LotteryTab", "WikiTab"}) {
            Tap(tab);
            look(tab, seen);
        }
        Tap("ShopView/Close");
        Wait(1);
        return seen;
    }

    // Each entry starts with its place, so an object that is right on one page cannot hide its
    // absence from another.
    void look(const std::string& place, Sights& seen) {
        Wait(1);
        for (const ScreenObject& object : Ui()) {
            const std::string text = object.Text.value_or("");
            // Running seconds would differ between two tours. A text such as "59m:30s" is left
            // out, while "3h:59m" ends in another letter and is kept.
            const bool isCountdown = text.ends_with('s') && text.find(':') != std::string::npos;
            if (!isCountdown && !isMouse(*object.Object))
                seen.insert(place + ": " + object.Name + " " + text);
        }
        notePictures(Engine().Tree().Root(), place, seen);
    }

    static void notePictures(const GameObject& object, const std::string& place, Sights& seen) {
        // A hidden object ends the walk there, so its children are not noted either, even if they
        // are active themselves.
        const bool isOutOfSight = !object.IsActive() || object.Pose.Alpha == 0 || object.Pose.Scale.X < 0.01F;
        if (isOutOfSight || isMouse(object)) return;
        if (const auto* image = object.Get<Image>())
            seen.insert(place + ": " + std::string(image->PictureName()));
        for (const auto& child : object.GetChildren()) notePictures(*child, place, seen);
    }

    // They run when they like.
    static bool isMouse(const GameObject& object) { return object.Name.ends_with("Mouse"); }

    static Sights without(const Sights& all, const Sights& some) {
        Sights rest;
        // The algorithm needs both ranges sorted, which a std::set guarantees.
        std::ranges::set_difference(all, some, std::inserter(rest, rest.end()));
        return rest;
    }
};

TEST_F(TakeOverTest, ASmallerHomeInItsTutorialReplacesALargerOne) {
    ExpectTakeOverToMatchALaunch(SettledSave(7, 0), BeginnersSave());
}

TEST_F(TakeOverTest, ALargerHomeReplacesASmallerOneInItsTutorial) {
    ExpectTakeOverToMatchALaunch(BeginnersSave(), SettledSave(7, 18));
}

TEST_F(TakeOverTest, TheTutorialDoesNotLayTheDashboardOverTheGreeting) {
    GameState save = BeginnersSave();
    save.Slots[0].SoftValue = 10;
    StartWith(save);
    // The cloud's copy equals the running save, so the load itself brings no other progress into
    // play.
    Model().CloudGameState = std::make_shared<GameState>(save);
    Broadcast(GameEvents::LOAD_FROM_CLOUD);
    ASSERT_TRUE(SeesSoon("DailyDoublePopup"));
    EXPECT_FALSE(Sees("HardCurrency"));
}

}  // namespace
