/*
 * Fills the item list that three tabs share and keeps it in step with purchases. The open tab
 * selects the source list and the card template, isOnOffer filters the items, and
 * addItemsToScrollView makes cards for those that have none yet. _itemCards records which cards
 * exist, so a card must leave the list on screen and this vector together.
 */
#include <algorithm>

#include "core/model/game_model.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/widgets/scroll_view.h"
#include "shop/items/shop_item_view.h"
#include "shop/screen/shop_view.h"

namespace {

std::string_view cardTemplateOf(ShopTabs tab) {
    if (tab == ShopTabs::Hard) return ShopItemView::HARD_ITEM_BACK;
    return tab == ShopTabs::Reset ? ShopItemView::RESET_ITEM_BACK : ShopItemView::SOFT_ITEM_BACK;
}

GameModel::ShopItems crystalItems(const GameModel& model) {
    GameModel::ShopItems items;
    for (const ShopBonusesData& item : model.ShopBonusesList) {
        if (item.HardCost != 0) items.push_back(&item);
    }
    // Items of equal weight keep their order from the table.
    std::ranges::stable_sort(items, {}, &ShopBonusesData::Weight);
    return items;
}

// Opening the crystal tab moves the tutorial on a step; the gift must still be there if it is opened again.
bool isTutorialGiftDue(const GameModel& model) {
    return model.CurrentTutorialStep == TutorialSteps::ShopTimeSkip_HardTab ||
           (model.CurrentTutorialStep == TutorialSteps::ShopTimeSkip_TimeSkip &&
            !model.TutorialTimeRewindCompleted);
}

// Hidden first, so that the row closes up in this very frame.
void discardCard(ShopItemView& card) {
    card.RemoveFromList();
    card.Object().Destroy();
}

}  // namespace

// The ad's quarter hour leads the crystal tab from the moment the tutorial's own gift has been taken.
void ShopView::showTimeRewindCardIfDue() {
    const GameModel& model = Model();
    TimeRewindCardGO->SetActive(CurrentTab == ShopTabs::Hard &&
                                model.CurrentTutorialStep >= TutorialSteps::ShopTimeSkip_HardTab &&
                                !isTutorialGiftDue(model));
}

void ShopView::HideItem(int id) {
    const auto card = std::ranges::find(_itemCards, id, &ShopItemView::Id);
    if (card == _itemCards.end()) return;
    // The sparkles take their place from the card, so this comes before the card is discarded.
    PurchaseSparkles->Object().SetScreenPosition((*card)->Object().ScreenPosition());
    PurchaseSparkles->Play();
    discardCard(**card);
    _itemCards.erase(card);
    if (CurrentTab != ShopTabs::Hard) addItemsToScrollView(1);
}

void ShopView::Refresh() {
    // Read before the cards go, since emptying the list may change how far it is scrolled.
    const float offset = ItemList->Offset();
    removeItemCards();
    addItemsToScrollView(MAX_ITEMS_NUMBER);
    ItemList->SetOffset(offset);
}

GameModel::ShopItems ShopView::itemsOfOpenTab() const {
    switch (CurrentTab) {
        case ShopTabs::Soft: return Model().SoftCurrencyItemList();
        case ShopTabs::Reset: return Model().ResetCurrencyItemList();
        case ShopTabs::Hard: return crystalItems(Model());
        default: return {};
    }
}

bool ShopView::isOnOffer(const ShopBonusesData& item) const {
    const GameModel& model = Model();
    // While the gift is due, free items may show and those marked HideOnTutorial may not; at other
    // times HideOnTutorial is ignored and free items are left out.
    if (isTutorialGiftDue(model) ? item.HideOnTutorial : item.IsFree) return false;
    return model.IsShopItemAvailable(item);
}

// Here count is the number of cards to add, not the total wanted, and must be at least 1. After a
// purchase leaves nine of ten cards, a count of 1 skips the nine items already shown and adds the
// next one on offer, if there is one.
void ShopView::addItemsToScrollView(int count) {
    for (const ShopBonusesData* item : itemsOfOpenTab()) {
        if (!isOnOffer(*item) || std::ranges::count(_itemCards, item->Id, &ShopItemView::Id) > 0) continue;

        GameObject& card = *Instantiate(cardTemplateOf(CurrentTab), ItemList->Content());
        card.Named("ShopItem_" + std::to_string(item->Id));
        _itemCards.emplace_back(card.Get<ShopItemView>())->Init(*item);
        if (--count == 0) return;
    }
}

void ShopView::removeItemCards() {
    for (ShopItemView* card : _itemCards) discardCard(*card);
    _itemCards.clear();
}
