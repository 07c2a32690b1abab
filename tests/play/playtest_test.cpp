/*
 * Feeds command scripts to the playtest runner against a headless game and checks both the answers
 * and what the commands did to the game. Play turns a string into the runner's input, keeps its
 * output in Answers and passes on whether the whole script succeeded. The game has to be started
 * before a script is played, and options such as the screen size are set before that.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/files/files.h"
#include "platform/host/headless_host.h"
#include "play/game_test.h"
#include "playtest/commands.h"

namespace {

class Playtest : public GameTest {
protected:
    bool Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        const bool succeeded = RunScript(*this, in, out);
        // Replaced on each call, so a test reads the answers of its latest script.
        Answers = out.str();
        return succeeded;
    }

    std::string Answers;
};

}  // namespace

TEST_F(Playtest, AScriptMovesBothClocksAndTakesPictures) {
    Options.Host.Size = {320, 180};
    Start();
    const Platform& platform = Host().Platform();
    const DateTime start = platform.Clock.Now();

    // Six lines but four answers: the comment and the blank line get none. The spaces and the
    // carriage return around the first wait are ignored, and the path of the picture may hold a
    // space.
    EXPECT_TRUE(Play("# a comment\n\n  wait 2 \r\naway 3600\nnetwork off\nshot " + DataPath("a shot.png")));
    EXPECT_EQ(Answers, "{\"ok\":true}\n{\"ok\":true}\n{\"ok\":true}\n{\"ok\":true}\n");
    EXPECT_NEAR((platform.Clock.Now() - start).TotalSeconds(), 3602, 0.02);
    EXPECT_EQ(platform.Uptime.Now(), platform.Clock.Now());
    EXPECT_FALSE(platform.Device.IsNetworkReachable());
    EXPECT_EQ(ReadFile(DataPath("a shot.png"), 4), "\x89PNG");
}

TEST_F(Playtest, SeesAndTapsWhatIsOnScreen) {
    Options.Host.Size = {1024, 576};
    Start();
    int clicks = 0;
    // The layout appears at half size here, so 400 by 100 becomes 200 by 50, centred: (1024 - 200)
    // / 2 = 412 and (576 - 50) / 2 = 263.
    GameObject& probe = Engine().Tree().Survivors().AddChild("Probe").Sized(400, 100);
    probe.Add<Text>(TextStyle{}, "Hello");
    Button& button = probe.Add<Button>();
    button.OnClick.Add(button, [&clicks] { ++clicks; });

    // Clicks by name, at a point inside the rectangle, and by a press that slides one pixel before
    // its release, which still counts as a click.
    EXPECT_TRUE(Play("ui\ntap Probe\ntap 420 270\ndown 500 280\nmove 501 280\nup"));
    EXPECT_THAT(
        Answers,
        testing::HasSubstr(
            R"({"name":"Probe","rect":[412,263,200,50],"tappable":true,"text":"Hello","overflows":false})"));
    EXPECT_EQ(clicks, 3);
}

TEST_F(Playtest, TheNetworkKeepsItsSwitchThroughARestart) {
    // A restart that went back to this option would be noticed after the first two switches.
    Options.Host.Offline = true;
    Start();
    const std::pair<const char*, NetworkReach> switches[] = {{"network machine", NetworkReach::Machine},
                                                             {"network on", NetworkReach::On},
                                                             {"network off", NetworkReach::Off}};
    for (const auto& [line, network] : switches) {
        EXPECT_TRUE(Play(line)) << line;
        Restart();
        EXPECT_EQ(Host().Platform().Device.Network(), network) << line;
    }
}

TEST_F(Playtest, ABadCommandIsAnsweredAndTheScriptGoesOn) {
    Logged.ExpectError("/nowhere/shot.png");
    Options.Host.Size = {320, 180};
    Start();
    for (const char* line :
         {"dance", "wait", "wait -1", "wait nan", "wait 1 2", "away 1x", "tap Nothing", "tap inf 0", "up",
          "move 1 1", "network maybe", "resize 0x0", "event", "shot /nowhere/shot.png"}) {
        // The good command after the bad one shows that the script goes on, while Play still
        // reports failure because one line failed.
        EXPECT_FALSE(Play(std::string(line) + "\nwait 0")) << line;
        EXPECT_THAT(Answers,
                    testing::MatchesRegex("\\{\"ok\":false,\"error\":\".+\"\\}\n\\{\"ok\":true\\}\n"))
            << line;
    }
    EXPECT_TRUE(Play("quit"));
    // Once the game has quit, even a valid command fails.
    EXPECT_FALSE(Play("wait 1"));
}

TEST_F(Playtest, TheAutoplayerTakesOverAnywhereAndDeclinesToPay) {
    Start();
    Tap("SubscriptionButton");
    Tap("SubscriptionPopup/Submit");
    // The purchase dialog must be open when the autoplayer starts, since declining it is what logs
    // the cancellation.
    ASSERT_TRUE(SeesSoon("TestPurchase"));
    Logged.ExpectError("UserCancelled");
    const double start = Engine().Time();

    EXPECT_TRUE(Play("autoplay 15"));
    EXPECT_THAT(Answers, testing::HasSubstr(R"("milestones":[{"name":"slot 1","at":)"));
    EXPECT_NEAR(Engine().Time() - start, 16, 1);
    EXPECT_FALSE(Model().IsSubscriptionActive);
}
