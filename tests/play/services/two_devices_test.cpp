#include <fmt/core.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/save/game_state_manager.h"
#include "engine/engine.h"
#include "platform/files/temporary_folder.h"
#include "platform/formats/nrbf.h"
#include "platform/system/device.h"
#include "play/online_test.h"
#include "services/sign_in/firebase_manager.h"
#include "shell/main_view/game_view.h"

namespace {

// Play is told apart by the crystals: each stretch of play adds a bit of its own, which nothing else in the
// game touches while it only waits. What a save or a copy holds is then the set of its bits.
using Play = std::uint64_t;

bool Includes(Play whole, Play part) {
    return (whole & part) == part;
}

// Two or three devices of one player on one cloud, played at random: long and short stretches, quits,
// kills, pauses, outages, sync progress, a copy written by a device that is not played here, copies that
// cannot be read or are gone, and saves that cannot be read, so that a device starts from its backup or
// anew. The player answers every question with the side that holds more play, and replaces a copy that
// cannot be read. The test fails when play that was saved is lost but by the player's choice between two
// sides that both played since the copy they shared, when a device is asked while the cloud holds the copy
// that it last wrote or took and no more play than it has, when a question shows another copy than the
// cloud's, when an upload replaces play in the cloud unasked, when a press of sync ends with nothing, when
// the player is told of a save that nobody asked for, or when a check leaves a copy that cannot be read
// untold of.
class TwoDevicesTest : public OnlineTest {
protected:
    struct Phone {
        std::unique_ptr<TemporaryFolder> Folder = std::make_unique<TemporaryFolder>();
        std::string Id;      // its device identifier, once it has run
        std::string Shared;  // the cloud's bytes as it last wrote or took them
    };

    void PlaySequence(unsigned seed, int devices, int actions) {
        _random.seed(seed);
        _phones.clear();
        _phones.resize(static_cast<std::size_t>(devices));
        _log.clear();
        _live = 0;
        _nextBit = 0;
        _cloudBefore.reset();
        _isBegunAnew = _isSaveAsked = false;
        std::remove(CloudPath().c_str());
        Kill();
        Options.Host.Offline = false;
        Options.Host.Network = NetworkReach::On;
        _current = -1;

        try {
            switchTo(0, false);
            for (int action = 0; action < actions && !HasFatalFailure(); ++action) {
                act();
                respond();
                observe();
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (HasFailure()) ADD_FAILURE() << "seed " << seed << ":\n" << _log;
    }

private:
    int pick(int below) { return std::uniform_int_distribution(0, below - 1)(_random); }
    double pickSeconds(double least, double most) {
        return std::uniform_real_distribution(least, most)(_random);
    }

    void note(const std::string& what) { _log += fmt::format("  {}: {}\n", _current, what); }

    Phone& phone() { return _phones.at(static_cast<std::size_t>(_current)); }

    // `damage` spoils the saves of the next device before it starts.
    void switchTo(int next, bool isKill, void (TwoDevicesTest::*damage)() = nullptr) {
        if (_current >= 0) {
            if (!isKill) Quit();
            Kill();  // which waits for the stand-in to write what the quit uploads
            observe();
        }
        note(fmt::format("{} to device {}", isKill ? "killed, over" : "quit, over", next));
        _current = next;
        Options.Host.DataDir = phone().Folder->Path();
        Kill();
        const bool isNew = phone().Id.empty();
        if (isNew) InstallSave(firstSave());
        if (damage) (this->*damage)();
        Launch();
        Ready();
        DismissPopups();
        if (std::exchange(_isBegunAnew, false)) beginWithNoPlay();
        phone().Id = Engine().Host().Device.Identifier();
        _isToldOfDamage = false;
        if (isNew) {
            _isSaveAsked = true;
            SignIn();
        }
        respond();
        observe();
    }

    // Its crystals stand for the play that it holds, which is none yet.
    GameState firstSave() const {
        GameState save = SaveWith(2);
        save.HardValue = 0;
        save.IsFacebookLoginRewarded = true;
        return save;
    }

    // A game begun anew has crystals of its own, and would be given more as it signs in.
    void beginWithNoPlay() {
        Model().SetHardValue(0);
        Model().IsFacebookLoginRewarded = true;
    }

    void act() {
        switch (pick(13)) {
            case 0:
            case 1:
            case 2: {
                const Play bit = Play{1} << _nextBit++;
                Model().SetHardValue(Model().HardValue() + static_cast<double>(bit));
                const double seconds = pick(3) == 0 ? pickSeconds(181, 400) : pickSeconds(1, 60);
                note(fmt::format("plays bit {} for {:.0f} s", _nextBit - 1, seconds));
                return Wait(seconds);
            }
            case 3: {
                const double seconds = pickSeconds(5, 600);
                note(fmt::format("is put away for {:.0f} s", seconds));
                return Away(seconds);
            }
            case 4:
            case 5:
                return switchTo((_current + 1 + pick(static_cast<int>(_phones.size()) - 1)) %
                                    static_cast<int>(_phones.size()),
                                pick(2) == 0);
            case 6: {
                const bool isKill = pick(2) == 0;
                note(isKill ? "is killed and restarted" : "is quit and restarted");
                return switchTo(_current, isKill);
            }
            case 7: {
                const bool isOn = !Engine().Host().Device.IsNetworkReachable();
                note(isOn ? "goes online" : "goes offline");
                return Network(isOn);
            }
            case 8:
                if (Model().IsPopupDisplayed || !CanTap("ShopButton")) return;
                note("presses sync progress");
                _isSaveAsked = true;
                PressSyncProgress();
                if (!WaitUntil([this] { return seesAnOutcome(); }, 30))
                    ADD_FAILURE() << "a press of sync ended with nothing";
                return;
            case 9: return writeFromElsewhere();
            case 10:
                if (pick(3) != 0) return Wait(pickSeconds(1, 30));
                return damageCloud();
            case 11: {
                if (pick(2) != 0) return Wait(pickSeconds(1, 30));
                const bool isKill = pick(2) == 0;
                note(isKill ? "is killed and restarted" : "is quit and restarted");
                return switchTo(_current, isKill, &TwoDevicesTest::damageSave);
            }
            default: {
                note("waits for a check");
                const bool isUnreadable = isCloudUnreadable();
                WaitForNextCheck();
                respond();
                if (isUnreadable && isCloudUnreadable() && !_isToldOfDamage &&
                    Engine().Host().Device.IsNetworkReachable() && FirebaseManager::Instance().SignedIn())
                    ADD_FAILURE() << "a check left a copy that cannot be read untold of";
                return;
            }
        }
    }

    bool isCloudUnreadable() const { return FileExists(CloudPath()) && !readCloud(); }

    bool seesAnOutcome() {
        for (const char* popup : {"LocalOrCloudPopup", "CloudSaveUnreadablePopup", "SyncCompletePopup",
                                  "SomethingWentWrongPopUp", "NoInternetPopUp", "FBConnectPopUp"}) {
            if (Sees(popup)) return true;
        }
        return false;
    }

    // A device that is not played here takes the cloud's copy, plays on it and writes it back.
    void writeFromElsewhere() {
        const auto copy = readCloud();
        if (!copy) return;
        GameState played = *copy;
        const Play bit = Play{1} << _nextBit++;
        played.HardValue += static_cast<double>(bit);
        played.TotalTimePlayed += 100;
        played.DeviceID = "a device elsewhere";
        note(fmt::format("elsewhere, bit {} is played and written", _nextBit - 1));
        PutInCloud(Json::Write(played, Json::Charset::Ascii));
        _cloudBefore = PlayIn(played);
        _cloudBytesBefore = CloudBytes();
    }

    // What only the cloud held is gone with it, through no fault of the game.
    void damageCloud() {
        if (!FileExists(CloudPath())) return;
        const auto copy = readCloud();
        if (copy) _live &= everywhereButTheCloud();
        const int kind = pick(4);
        note(kind == 3 ? std::string("the cloud's copy is removed")
                       : fmt::format("the cloud's copy is damaged ({})", kind));
        if (kind == 3) {
            std::remove(CloudPath().c_str());
            _cloudBefore.reset();
            _cloudBytesBefore = CloudBytes();
            return;
        }
        const std::string bytes = kind == 0   ? std::string("{\"Slots\":[")
                                  : kind == 1 ? std::string("null")
                                              : std::string(CloudController::MAX_ALLOWED_SIZE + 1, ' ');
        PutInCloud(bytes);
        _cloudBefore.reset();
        _cloudBytesBefore = bytes;
    }

    // What only this device's save held is gone with it, through no fault of the game: the save is removed
    // or damaged, or the backup is damaged too, and the device starts from the backup or anew. It no longer
    // holds the cloud's copy that it left there.
    void damageSave() {
        const std::string folder = phone().Folder->Path() + "/";
        const std::string main = folder + std::string(GameStateManager::FILE_NAME);
        const std::string backup = folder + std::string(GameStateManager::FILE_NAME_BACKUP);
        const int kind = pick(3);
        note(fmt::format("its save is {}", kind == 0   ? "removed"
                                           : kind == 1 ? "damaged"
                                                       : "damaged with its backup"));
        if (kind == 0) {
            std::remove(main.c_str());
        } else {
            ASSERT_TRUE(WriteFileAtomically(main, "damaged"));
        }
        if (kind == 2) {
            ASSERT_TRUE(WriteFileAtomically(backup, "damaged"));
        }
        _isBegunAnew = !readSave(backup);  // which an earlier start may have moved aside, or not written yet
        const auto cloud = readCloud();
        _live &= everywhereButTheCloud() | (cloud ? PlayIn(*cloud) : 0);
        phone().Shared.clear();
    }

    // Answers what the game shows, as a player who wants to keep the most play would.
    void respond() {
        for (int round = 0; round < 20; ++round) {
            Wait(0.5);
            if (Sees("LocalOrCloudPopup")) {
                answerQuestion();
            } else if (Sees("CloudSaveUnreadablePopup")) {
                note("replaces the unreadable copy");
                _isToldOfDamage = _isSaveAsked = true;
                Tap("CloudSaveUnreadablePopup/Submit");
                Tap("SyncConfirmLocalPopup/Submit");
                _mayReplaceCloud = true;
            } else if (Sees("SyncCompletePopup")) {
                if (!std::exchange(_isSaveAsked, false)) ADD_FAILURE() << "told saved with nobody asking";
                GameView::View().RemoveAllPopups();
            } else if (Sees("ShopView")) {
                Tap("ShopView/Close");
            } else if (Model().IsPopupDisplayed) {
                GameView::View().RemoveAllPopups();
            } else {
                return;
            }
        }
        std::string shown;
        for (const ScreenObject& object : Ui()) shown += object.Name + " ";
        ADD_FAILURE() << "the popups never end: " << shown;
    }

    void answerQuestion() {
        const auto cloud = readCloud();
        ASSERT_TRUE(cloud) << "asked about a copy that cannot be read";
        ASSERT_TRUE(Model().CloudGameState);
        const Play there = PlayIn(*cloud);
        const Play here = PlayIn(Model().HardValue());
        EXPECT_EQ(PlayIn(*Model().CloudGameState), there)
            << "the question shows another copy than the cloud's";
        if (CloudBytes() == phone().Shared && Includes(here, there))
            ADD_FAILURE() << "asked while the cloud holds the copy that this device left there";

        const bool isConflict = !Includes(here, there) && !Includes(there, here);
        const bool takesCloud = Includes(there, here) && there != here ? true
                                : isConflict ? std::popcount(there) > std::popcount(here)
                                             : false;
        note(fmt::format("is asked: here {:#x}, there {:#x}; takes {}", here, there,
                         takesCloud ? "cloud" : "local"));
        // An offer that follows an ad may sweep the question away; the next check asks again.
        const bool isCutOff = takesCloud && pick(3) == 0;
        try {
            const std::string taken = CloudBytes();
            if (isCutOff) {
                note("goes offline as it takes it");
                Network(false);
            }
            if (takesCloud) {
                TakeCloudCopy();
                phone().Shared = taken;
            } else {
                _isSaveAsked = true;
                Choose("Local");
            }
            if (isConflict) {
                _live &= ~((here | there) & ~(takesCloud ? there : here));
                _mayReplaceCloud = !takesCloud;
            }
        } catch (const DriverError& error) {
            note(fmt::format("cannot answer: {}", error.what()));
        }
        if (isCutOff || (takesCloud && pick(3) == 0)) switchTo(_current, pick(2) == 0);
        if (isCutOff) Network(true);
    }

    // After every step: nothing saved is gone, and the cloud lost play only by the player's choice.
    void observe() {
        const auto cloud = readCloud();
        const std::string bytes = CloudBytes();
        if (cloud && cloud->DeviceID == phone().Id && bytes != _cloudBytesBefore) phone().Shared = bytes;
        if (cloud) {
            const Play there = PlayIn(*cloud);
            if (_cloudBefore && !_mayReplaceCloud && !Includes(there, *_cloudBefore))
                ADD_FAILURE() << fmt::format("the cloud lost play unasked: {:#x} became {:#x}", *_cloudBefore,
                                             there);
            _cloudBefore = there;
        } else if (bytes != _cloudBytesBefore && !_mayReplaceCloud && FileExists(CloudPath())) {
            ADD_FAILURE() << "a copy was replaced by one that cannot be read";
        }
        _cloudBytesBefore = bytes;
        _mayReplaceCloud = false;

        const Play kept = everywhereButTheCloud() | (cloud ? PlayIn(*cloud) : 0);
        _live |= kept;
        if (!Includes(kept, _live)) ADD_FAILURE() << fmt::format("saved play is lost: {:#x}", _live & ~kept);
    }

    Play everywhereButTheCloud() const {
        Play all = 0;
        for (const Phone& each : _phones) {
            const auto save = readSave(each.Folder->Path() + "/" + std::string(GameStateManager::FILE_NAME));
            if (save) all |= PlayIn(*save);
        }
        return all;
    }

    // Nothing when the file is not there or cannot be read.
    static std::optional<GameState> readSave(const std::string& path) {
        const auto bytes = ReadFile(path);
        try {
            if (bytes) return Nrbf::Read<GameState>(*bytes);
        } catch (const FormatError&) {
        }
        return std::nullopt;
    }

    std::optional<GameState> readCloud() const {
        try {
            return CloudCopy();
        } catch (const FormatError&) {
            return std::nullopt;
        }
    }

    static Play PlayIn(const GameState& state) { return PlayIn(state.HardValue); }
    static Play PlayIn(double crystals) { return static_cast<Play>(crystals); }

    std::mt19937 _random;
    std::vector<Phone> _phones;
    int _current = -1;
    int _nextBit = 0;
    Play _live = 0;
    std::optional<Play> _cloudBefore;
    std::string _cloudBytesBefore;
    bool _mayReplaceCloud = false;
    bool _isBegunAnew = false;
    bool _isToldOfDamage = false;  // in this session of the device
    bool _isSaveAsked = false;     // by a sign-in, a press or an answer, and not yet told saved
    std::string _log;
};

int Setting(const char* name, int byDefault) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : byDefault;
}

// ZUMMERBY_SEQUENCES plays more of them, from ZUMMERBY_FIRST_SEQUENCE on.
TEST_F(TwoDevicesTest, NoSavedPlayIsLostButByThePlayersChoice) {
    Logged.AllowErrors();  // damaged copies and outages are logged
    const int first = Setting("ZUMMERBY_FIRST_SEQUENCE", 1);
    const int count = Setting("ZUMMERBY_SEQUENCES", 4);
    for (int sequence = first; sequence < first + count && !HasFailure(); ++sequence)
        PlaySequence(static_cast<unsigned>(sequence), 2 + sequence % 2, 30);
}

}  // namespace
