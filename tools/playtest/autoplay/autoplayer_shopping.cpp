/*
 * Spends coins and other currencies in edit mode and in the shop. Each call makes one gesture and
 * works out afresh what is due, so switching a tab, scrolling to a card and tapping it are
 * separate moves that lead to the same purchase. When nothing is due, or it cannot be touched, the
 * screen is closed and play returns to the room.
 */
#include <algorithm>

#include "core/controller/game_controller.h"
#include "core/economy/slot_controller.h"
#include "core/model/game_model.h"
#include "core/utility.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/scroll_view.h"
#include "playtest/autoplay/appraisal.h"
#include "playtest/autoplay/autoplayer.h"
#include "shell/main_view/game_view.h"
#include "shop/screen/shop_view.h"

namespace {

// By tab.
constexpr std::string_view TAB_BUTTONS[] = {"SoftShopTab", "ResetShopTab", "HardShopTab", "BuyHardTab",
                                            "WikiTab",     "SettingsTab",  "LotteryTab"};

std::string CardOfItem(int id) {
    return "ShopItem_" + std::to_string(id);
}

// Searches depth first and skips everything below an inactive object, so a card of that name in a
// hidden branch is not found.
const GameObject* FindActive(const GameObject& object, const std::string& name) {
    if (!object.IsActive()) return nullptr;
    if (object.Name == name) return &object;
    for (const auto& child : object.GetChildren()) {
        if (const GameObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Holding a button buys one unit after another.
bool Autoplayer::buyUnits() {
    // The appraisal counts single units, so the multiplier button is tapped, once a move, until
    // the mode is one.
    if (Game::Instance().Controller->SlotController->EditMode() != EditMultiplierMode::one)
        return _finger.Tap("EditMultiplierButton");
    const auto purchase = Appraise().Due(Purchase::Kind::Units);
    if (!purchase) return _finger.Tap("EditButton");

    const SlotModel& slot = _model.Slots[purchase->Id];
    // The target is fixed before the hold, while `slot` refers to the live model. With 10 units
    // and 5 to buy, the finger lifts at 15 or when the hold's time limit ends it; a later move
    // appraises the rest anew.
    const int wanted = slot.NumUnits + purchase->Units;
    return _finger.HoldUntil("EditSlot_" + std::to_string(slot.Id), [&] {
        return slot.NumUnits >= wanted;
    }) || _finger.Tap("EditButton");
}

bool Autoplayer::shop() {
    const auto wish = nextWish(Appraise());
    // The tab's numeric value indexes TAB_BUTTONS, so the array must keep the order of ShopTabs.
    if (wish && wish->Tab != _view.ShopView->CurrentTab)
        return _finger.Tap(TAB_BUTTONS[static_cast<int>(wish->Tab)]);
    return (wish && tapCard(wish->Card)) || _finger.Tap("ShopView/Close");
}

// Packs come before the coins are spent, since their cards pay a share of what the player holds.
std::optional<Autoplayer::Wish> Autoplayer::nextWish(const Appraisal& appraisal) const {
    // The first match wins. runErrand() asks the same question before it opens the shop, so the
    // shop is entered only with a wish in hand.
    if (_model.IsTutorialPassed && appraisal.IsPackageDue()) return Wish{ShopTabs::Gacha, "PackageItem"};
    if (_model.IsFreeCrystalsActive || (_model.IsFreeCrystalsForAdsActive && Utility::IsNetworkReachable()))
        return Wish{ShopTabs::IAP, "ShopItem_inapp_free_crystals"};
    if (const ShopBonusesData* item = appraisal.DueCrystalItem())
        return Wish{ShopTabs::Hard, CardOfItem(item->Id)};
    if (const auto item = appraisal.Due(Purchase::Kind::ShopItem))
        return Wish{ShopTabs::Soft, CardOfItem(item->Id)};
    if (const ShopBonusesData* item = appraisal.DueHeartItem())
        return Wish{ShopTabs::Reset, CardOfItem(item->Id)};
    return std::nullopt;
}

// A card that is out of view is dragged towards the middle first.
bool Autoplayer::tapCard(const std::string& name) {
    const GameObject* card = FindActive(_view.ShopView->Object(), name);
    if (!card) return false;
    const Vec2 middle = card->ScreenRect().Centre();
    const auto* list = card->GetInParents<ScrollView>();
    if (list && !list->Object().ScreenRect().Contains(middle)) {
        const Rect window = list->Object().ScreenRect();
        const float reach = window.Width() * 0.4F;
        // Half the distance goes to each side of the centre, so the drag is as long as the card is
        // far. In a window 1000 wide centred on 500, a card at 1100 gives a drag from 800 to 200.
        // The clamp keeps both ends inside the window, so a farther card takes several moves.
        const Vec2 half{std::clamp((middle.X - window.Centre().X) / 2, -reach, reach), 0};
        _finger.Drag(window.Centre() + half, window.Centre() - half);
        return true;
    }
    // A card offers its purchase under one of three button names. If none can be touched, shop()
    // closes the screen.
    return _finger.Tap(name + "/Submit") || _finger.Tap(name + "/SubmitFree") ||
           _finger.Tap(name + "/SubmitAds");
}
