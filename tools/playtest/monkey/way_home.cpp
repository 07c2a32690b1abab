/*
 * Brings the game back to its main screen by tapping, then tries out whether that screen can be
 * played. Each pass of the loop waits a moment and looks for an obstacle; if there is one, it taps
 * something that may clear it, and otherwise it inspects the main screen. The helpers answer with
 * a complaint or with nothing, and only the last complaint reaches the error. The inspection is
 * not passive: it may put a coin in a slot, collects from an animal and opens the shop.
 */
#include "playtest/monkey/way_home.h"

#include <fmt/core.h>

#include "core/model/game_model.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "platform/system/random.h"
#include "playtest/driver.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"
#include "slots/board/slot_view.h"
#include "slots/ingame/active_slot_ingame_view.h"
#include "slots/ingame/animal_view.h"

namespace {

constexpr double GLANCE_SECONDS = 0.3;
// At 0.3 seconds a glance this allows about 300 seconds of waiting on the whole way, besides what
// the shop check waits.
constexpr int MOST_GLANCES = 1000;

// On the main screen itself things get this long to settle: the start jingle to end, the mouse to run past.
constexpr int MOST_GLANCES_AT_HOME = 40;

// Nothing when all is well.
using Complaint = std::optional<std::string>;

std::string slotName(int id) {
    return fmt::format("Slot_{}", id);
}

bool canTap(Driver& game, std::string_view name) {
    const auto object = game.Find(name);
    return object && object->Tappable;
}

// What stands between the player and the main screen.
Complaint findObstacle(const GameModel& model, const GameView& view) {
    // The first match wins, so the order decides which obstacle is named when several stand at
    // once. The answer does not steer the taps: stepHomewards chooses in the same way for each of
    // them.
    if (view.PreloaderBackgroundGO->IsActive() || view.StartDialogGO->IsActive()) return "the start goes on";
    if (view.HoldOnMessageGO->IsActive() || model.IsVideoAdsPlaying) return "the game says to hold on";
    if (Input::Get().IsCaptured()) return "a service's sheet stays open";
    if (view.PopUpContainerView->IsAnyDisplayed()) return "a popup stays open";
    if (model.IsGachaActive) return "a package stays open";
    if (model.IsShopActive) return "the shop stays open";
    if (model.IsResetSlotsModeActive) return "the prestige does not end";
    if (model.IsEditModeActive) return "edit mode stays on";
    if (model.IsShortTermBonusActive) return "the candy rain does not end";
    return std::nullopt;
}

// The exit popup's own, and not that of another popup which has opened over it.
bool isQuitButton(const GameObject& object) {
    if (object.Name != "Submit") return false;
    // The search climbs from the parent to the root, so the button is recognised however deep it
    // lies in the popup.
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
        if (above->Name == "ExitPopUp") return true;
    }
    return false;
}

// A tap on the main screen's own parts could happen to set right what is stuck, and so hide it.
bool mayLeadHome(const ScreenObject& object, const GameModel& model, const GameView& view) {
    if (!object.Tappable) return false;
    // This and the next test come before the layer test, which would otherwise turn down an edit
    // button lying in one of those layers. Outside edit mode the button is no way home.
    if (object.Name == "EditButton") return model.IsEditModeActive;
    // Things in the world are tapped only while the prestige is going on. At other times a tap
    // there would be play, not a step homewards.
    if (object.Object->IsWithin(Engine::Get().Tree().World())) return model.IsResetSlotsModeActive;
    // Only the submit button is ruled out. The exit popup's other buttons can still be chosen to
    // close it.
    if (isQuitButton(*object.Object)) return false;
    for (const GameObject* layer :
         {view.HudGO, view.BoardUIGO, view.SlotsUIGO, view.SoftCurrencyGO->Parent()}) {
        if (object.Object->IsWithin(*layer)) return false;
    }
    return true;
}

void stepHomewards(Driver& game, Random& random) {
    std::vector<Vec2> exits, others;
    for (const ScreenObject& object : game.Ui()) {
        // Filtering comes before sorting into exits and others, so even a "Close" is passed over
        // if it lies in one of the main screen's own layers.
        if (!mayLeadHome(object, game.Model(), GameView::View())) continue;
        (object.Name == "Close" || object.Name == "Cancel" ? exits : others).push_back(object.Area.Centre());
    }
    // Other buttons get a turn only when no exit is on offer. The random choice among equals keeps
    // one useless button from being tapped for ever.
    const std::vector<Vec2>& choice = exits.empty() ? others : exits;
    // The index relies on Int leaving out its upper bound: three candidates give Int(0, 3) and the
    // indices 0 to 2. With no candidate nothing is tapped, and the next glance looks again.
    if (!choice.empty()) game.Tap(choice[random.Int(0, static_cast<int>(choice.size()))]);
}

// Looks for state that outlives whatever set it. It runs once no obstacle is left, so a pause, a
// mute or a hint that is still on has nothing open to explain it.
Complaint findLeftover(const GameModel& model, const GameView& view) {
    if (model.IsPaused || model.IsTimeAwayUncredited) return "the game is still paused";
    if (model.IsPopupDisplayed) return "a closed popup counts as open";
    if (!model.IsUIActive) return "the interface counts as hidden";
    // The running count is held against a fresh one, since other checks here trust NumActiveSlots.
    if (model.NumActiveSlots != model.CountActiveSlots()) return "the animals are miscounted";
    if (!Input::Get().RawTouches().empty()) return "a finger counts as down";
    if (AudioManager::Instance().IsMuted()) return "the sound is muted";
    const std::string_view music = AudioManager::Instance().CurrentAmbientSound();
    // Any track whose name begins with the jukebox prefix is accepted, as the player may have
    // chosen it.
    if (music != Music::MAIN && !music.starts_with(Music::JUKEBOX))
        return fmt::format("the music is \"{}\"", music);
    for (const GameObject* part : {view.PopupBackroundImageGO, view.CandyRainGO, view.STBHintGO,
                                   view.ResetModeHintGO, view.EditModeHintGO}) {
        if (part->IsActiveInHierarchy()) return part->Name + " is still shown";
    }
    return std::nullopt;
}

Complaint findMissingHud(Driver& game) {
    for (const char* name : {"SoftCurrency", "HardCurrency", "ResetCurrency", "PlayerLevel"}) {
        if (!game.Find(name)) return fmt::format("{} is not shown", name);
    }
    static constexpr std::pair<const char*, TutorialSteps> BUTTONS[] = {
        {"EditButton", TutorialSteps::OpenEditMode},
        {"ShopButton", TutorialSteps::ShopSoft_ShopBtn},
        {"DailyRewardsButton", TutorialSteps::Get20KCoins}};
    for (const auto& [name, firstStep] : BUTTONS) {
        // A button is due from its own tutorial step onwards, so the comparison depends on the
        // order of the TutorialSteps values. Without an active slot none of the three is demanded.
        const bool isDue = game.Model().CurrentTutorialStep >= firstStep && game.Model().NumActiveSlots > 0;
        if (isDue && !canTap(game, name)) return fmt::format("{} cannot be tapped", name);
    }
    return std::nullopt;
}

// An empty home must be able to afford its first animal.
Complaint findMissingAnimal(Driver& game) {
    for (const SlotModel& slot : game.Model().Slots) {
        const bool isDue = slot.Active || (slot.Id == 0 && game.Model().NumActiveSlots == 0);
        if (isDue && !canTap(game, slotName(slot.Id))) return slotName(slot.Id) + " cannot be tapped";
        // The view is fetched for inactive slots too, so every slot's Id must be a valid index
        // into SlotsView, with the views below it in place.
        const AnimalView& animal = *GameView::View().SlotsView[slot.Id]->IngameActiveView->Animal;
        if (slot.Active && !animal.AnimalAnimator()) return slotName(slot.Id) + " shows no animal";
    }
    return std::nullopt;
}

// A slow animal may have nothing yet, so it is given a coin to find.
Complaint tryCollecting(Driver& game) {
    // The model is taken by reference, so the coin given below really lands in the running game.
    // With no active slot there is nothing to collect, and the check passes.
    GameModel& model = game.Model();
    const auto slot = std::ranges::find(model.Slots, true, &SlotModel::Active);
    if (slot == model.Slots.end()) return std::nullopt;
    if (slot->SoftValue.IsZero()) slot->SoftValue = 1;
    // Success is read from the tap counter, not from the coins, so the size of the income plays no
    // part.
    const double taps = model.NumSlotTapsOverall;
    game.Tap(slotName(slot->Id));
    return model.NumSlotTapsOverall > taps ? Complaint() : "a tap collects nothing";
}

Complaint tryShop(Driver& game) {
    // A missing button is no complaint here, because findMissingHud has already run and complains
    // when the button is due.
    if (!canTap(game, "ShopButton")) return std::nullopt;
    game.Tap("ShopButton");
    if (!game.WaitUntil([&] { return canTap(game, "ShopView/Close"); }, 1)) return "the shop does not open";
    game.Back();
    return std::nullopt;
}

Complaint inspectMainScreen(Driver& game) {
    // Leftovers are looked for before the checks below, two of which tap and so change the state.
    // The shop comes last because it leaves the main screen.
    if (Complaint leftover = findLeftover(game.Model(), GameView::View())) return leftover;
    for (const auto check : {findMissingHud, findMissingAnimal, tryCollecting, tryShop}) {
        if (Complaint complaint = check(game)) return complaint;
    }
    return std::nullopt;
}

}  // namespace

void RequirePlayableMainScreen(Driver& game, Random& random) {
    Complaint complaint;
    // Only failures at home in a row count towards atHome: 39 of them followed by an obstacle
    // start again from zero.
    for (int glances = 0, atHome = 0; glances < MOST_GLANCES && atHome < MOST_GLANCES_AT_HOME; ++glances) {
        game.Wait(GLANCE_SECONDS);
        // The assignment also clears the complaint of the pass before. A pass that does not return
        // leaves a new one, so there is a text to quote after the loop.
        if ((complaint = findObstacle(game.Model(), GameView::View()))) {
            atHome = 0;
            stepHomewards(game, random);
        } else if ((complaint = inspectMainScreen(game))) {
            ++atHome;
        } else {
            return;
        }
    }
    throw DriverError("the main screen cannot be played: " + *complaint);
}
