/*
 * Works out where the tutorial hand should point, in two stages. HandTargetName reads the model
 * and picks a name: it rules out the moments that get no hand, then asks the helper for the screen
 * in front. Each helper answers with the row's own object, with something that has to be touched
 * first, or with an empty name. FindHandTarget then turns that name into a visible object, or into
 * the control inside it that a tap would reach.
 */
#include "shell/tutorial/hand_target.h"

#include <string>

#include "core/model/game_model.h"
#include "engine/engine.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/camera.h"
#include "shell/tutorial/tutorial_rules.h"

namespace {

constexpr std::string_view FIRST_PET = "Slot_0";
constexpr std::string_view CLOSE_SHOP = "ShopView/Close";

// The price is that of one unit in slot 0 and is asked anew each time, so the answer can change
// while a step is still running.
bool canAffordComfort(const GameModel& model) {
    return model.HasCoins(model.Slots[0].UnitsCost(1).Total);
}

// Once slot 0 is automated this is false whatever the coins, so nobody is sent to collect for
// something already bought.
bool lacksAutomationPrice(const GameModel& model) {
    return !model.Slots[0].IsAutomated && !model.HasCoins(TutorialRules::AUTOMATION_PRICE);
}

// Nothing in the room answers until edit mode is closed.
std::string_view targetInEditMode(const GameModel& model, std::string_view own) {
    const bool isBuying = model.CurrentTutorialStep == TutorialSteps::GetComfort && canAffordComfort(model);
    // An empty name stays empty, so a step with nothing to point at does not get the edit button.
    // GetComfort with too few coins does get it, since the coins are collected in the room.
    return isBuying || own.empty() ? own : "EditButton";
}

std::string_view targetInRoom(const GameModel& model, std::string_view own) {
    using enum TutorialSteps;
    switch (model.CurrentTutorialStep) {
        // More than 3 units is also what completes GetComfort, so the price no longer matters
        // then. With 3 units and too few coins the hand goes to Slot_0.
        case OpenEditMode: return canAffordComfort(model) || model.Slots[0].NumUnits > 3 ? own : FIRST_PET;
        case GetUnit1: return model.HasCoins(model.Slots[1].ActivationCost) ? own : FIRST_PET;
        case ShopSoft_ShopBtn: return lacksAutomationPrice(model) ? FIRST_PET : own;
        default: return own;
    }
}

std::string_view targetInPopup(const GameModel& model, std::string_view own) {
    using enum TutorialSteps;
    switch (model.CurrentTutorialStep) {
        case GetUnit0:
        case GetUnit1: return "SelectAnimalPopupView/Animals";
        case LongTimeBonus: return "LTBStartPopUp/Submit";
        case ShortTimeBonus: return "STBStartPopUp/Submit";
        case Reset_ResetPopup: return own;
        // A popup that does not belong to the step gets no hand, rather than one that points at
        // something behind it.
        default: return {};
    }
}

// Of the cheapest offer of packs for crystals, for a player short of coins.
std::string_view crystalOfferCard(const GameModel& model) {
    // The caller gets a view, so the text has to outlive the call. The next call overwrites it, so
    // a view must not be kept across calls. The fallback to 0 is not reached from targetInShop,
    // which has by then made sure that an offer can be paid for.
    static std::string name;
    name = "PackageOffer_" + std::to_string(TutorialRules::AffordableCrystalOffer(model).value_or(0));
    return name;
}

// The banner is hidden here, so the hand leads all the way. Choosing a tab again brings a card that has been
// scrolled away back into view.
std::string_view targetInShop(const GameModel& model, std::string_view own, ShopTabs openTab) {
    using enum TutorialSteps;
    const auto cardOr = [own](std::string_view tab) { return FindVisible(own) ? own : tab; };
    switch (model.CurrentTutorialStep) {
        case ShopSoft_SoftItem:
            // With the automation bought, nothing is left to do here; with too few coins, they
            // have to be collected outside. Both lead out of the shop.
            return model.Slots[0].IsAutomated || lacksAutomationPrice(model) ? CLOSE_SHOP
                                                                             : cardOr("SoftShopTab");
        case ShopTimeSkip_TimeSkip:
            return model.TutorialTimeRewindCompleted ? CLOSE_SHOP : cardOr("HardShopTab");
        case ShopReset_ResetItem: return model.IsFirstResetItemBought() ? CLOSE_SHOP : cardOr("ResetShopTab");
        case Gacha_GachaBtn: return "LotteryTab";
        case Gacha_PackageItem:
            // This comes before the tab check, so a player who is finished or cannot pay is led
            // out from whichever tab is open.
            if (model.IsGachaPackageFirstOpened || !TutorialRules::CanOpenPackage(model)) return CLOSE_SHOP;
            if (openTab != ShopTabs::Gacha) return "LotteryTab";
            return TutorialRules::HasPackageOrItsCoins(model) ? own : crystalOfferCard(model);
        case ShopTimeSkip_HardTab:
        case ShopReset_ResetTab: return own;
        default: return {};
    }
}

// Whether a tap on the middle of `part` reaches a control of `whole`.
bool reachesControl(const GameObject& part, const GameObject& whole) {
    // The hit test sees what lies on top at that point, so a covered part fails even though it is
    // active itself.
    const PointerTarget* hit = PointerTarget::At(part.ScreenRect().Centre());
    return hit && hit->TakesTaps() && hit->Object().IsWithin(whole);
}

// Of that name, if one is given.
GameObject* firstControlIn(GameObject& part, const GameObject& whole, std::string_view name = {}) {
    if (!part.IsActive()) return nullptr;
    // A part is tried before its children, so the outermost control wins. The tap may land on
    // another control, as long as that one is within the whole.
    if (part.GetPointerTarget() && (name.empty() || part.Name == name) && reachesControl(part, whole))
        return &part;
    for (const auto& child : part.GetChildren()) {
        if (GameObject* control = firstControlIn(*child, whole, name)) return control;
    }
    return nullptr;
}

}  // namespace

std::string_view HandTargetName(const GameModel& model, const TutorialSettingsData& row, ShopTabs openTab) {
    if (model.IsGachaActive || model.IsResetSlotsModeActive || model.IsShortTermBonusActive ||
        TutorialRules::IsStepOutOfReach(model))
        return {};
    // The order settles which screen counts when several flags are set: with the shop and a popup
    // both flagged, the shop decides.
    if (model.IsShopActive) return targetInShop(model, row.PointedObjectName, openTab);
    if (model.IsPopupDisplayed) return targetInPopup(model, row.PointedObjectName);
    if (model.IsEditModeActive) return targetInEditMode(model, row.PointedObjectName);
    return targetInRoom(model, row.PointedObjectName);
}

GameObject* FindHandTarget(std::string_view name) {
    const auto found = name.empty() ? std::nullopt : FindVisible(name);
    if (!found) return nullptr;
    GameObject& whole = *found->Object;

    // On a card the hand keeps to the button, where it hides neither picture nor words.
    if (GameObject* submit = firstControlIn(whole, whole, "Submit")) return submit;
    if (GameObject* control = firstControlIn(whole, whole)) return control;

    // No control was found, so this may be an object in the room. It counts only if no pointer
    // target lies over its middle and the camera picks something there.
    const Vec2 middle = whole.ScreenRect().Centre();
    const bool reachesWorld = !PointerTarget::At(middle) && Engine::Get().Camera().Pick(middle);
    return reachesWorld ? &whole : nullptr;
}
