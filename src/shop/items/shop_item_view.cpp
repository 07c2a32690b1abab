/*
 * Fills the card of one shop item and turns a press into a request to buy. `Init` stores the item
 * first, then sets caption, pictures and price from that copy; afterwards `Refresh` checks every
 * frame whether the card can be pressed. A press either asks for the crystal popup or broadcasts
 * the item's id. The view itself charges nothing.
 */
#include "shop/items/shop_item_view.h"

#include "core/balance/shop_item_types.h"
#include "core/events/game_events.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "core/numbers/double_to_string.h"
#include "shop/items/money_boost_all_icon_view.h"
#include "shop/items/shop_item_look.h"
#include "shop/screen/shop_card.h"

namespace {

// Beside a pet, the icon steps back into a corner of the window.
constexpr Vec2 PET_ICON_PLACE{100, 92};
constexpr float PET_ICON_ZOOM = 0.52F;

}  // namespace

void ShopItemView::Init(const ShopBonusesData& item) {
    _item = item;
    // The hook goes in before the key, so that it is there for the text the key brings. It reads
    // `_item` each time it runs, so a later refresh of the caption uses the model's current
    // numbers.
    Caption->PostProcessText = [this](std::string text) {
        return ItemCaption(std::move(text), _item, Model());
    };
    Caption->SetKey(item.Description);
    showPictures();
    showPrice();
    Refresh();
}

void ShopItemView::OnStart() {
    for (Button* button : {Body, Submit}) button->OnClick.Add(*this, &ShopItemView::onPressed);
    // A caption can quote the current permanent multiplier, which the purchase of another item
    // changes.
    Listen(GameEvents::INCREASE_PERMANENT_PROFIT_MULTIPLIER, [this](float) { Caption->Refresh(); });
}

void ShopItemView::Refresh() {
    const bool isPressable = isWithinReach();
    for (Button* button : {Body, Submit}) button->SetInteractable(isPressable);
}

// Hides the card but keeps the object, so pointers to it stay valid.
void ShopItemView::RemoveFromList() {
    Object().SetActive(false);
}

void ShopItemView::showPictures() {
    const GameModel& model = Model();
    Icon->SetPicture(ItemIcon(_item.Type));
    MoneyBoostAll->Object().SetActive(_item.Type == ShopItemTypes::ALL_PROFITS_PERMANENT);
    // For the permanent boost this value is an amount to add, not a factor, which is also why
    // `ItemFigure` returns nothing for that type.
    MoneyBoostAll->Boost = _item.ProfitMultiplier;

    const std::string figure = ItemFigure(_item);
    Tag->SetText(figure);
    // The pill goes along with the text, so that an item without a figure leaves no empty pill
    // behind.
    Tag->Object().Parent()->SetActive(!figure.empty());

    const int animalId = model.Slots[_item.SlotId].AnimalId;
    // An item for all animals, or for a slot without one, keeps the large icon in its usual place.
    if (_item.AffectsAll || animalId < 0) return;
    Pet->SetPicture(model.AnimalsSettings[animalId].IconName);
    Pet->Object().SetActive(true);
    Icon->Object().Parent()->At(PET_ICON_PLACE).Zoomed(PET_ICON_ZOOM);
}

void ShopItemView::showPrice() {
    Price->Object().Parent()->SetActive(!_item.IsFree);
    FreeLabel->Object().SetActive(_item.IsFree);
    // One price is shown, looked for in the order coins, crystals, hearts. An item that is free
    // has this row hidden, so what it falls through to does not matter.
    if (_item.BigSoftCost != 0) {
        PriceIcon->SetPicture("coin");
        Price->SetAmount(_item.BigSoftCost);
    } else if (_item.HardCost != 0) {
        PriceIcon->SetPicture("crystal");
        Price->SetText(DoubleToString::GetString(_item.HardCost));
    } else {
        PriceIcon->SetPicture("heart");
        Price->SetAmount(_item.BigResetCost);
    }
}

// Crystals are not counted here; `onPressed` deals with them, which needs the card to stay
// pressable.
bool ShopItemView::isWithinReach() const {
    const GameModel& model = Model();
    return _item.IsFree || (model.HasCoins(_item.BigSoftCost) && model.HasHearts(_item.BigResetCost));
}

void ShopItemView::onPressed() {
    // Asked again, since the balance can have changed after the last `Refresh`.
    if (!isWithinReach()) return;
    if (!_item.IsFree && Model().HardValue() < _item.HardCost) {
        Broadcast(ShopEvents::OPEN_BUY_CRYSTALS_POPUP, _item.HardCost);
        return;
    }
    // The id is copied into the callback, which then needs nothing from the view when the bounce
    // calls it.
    BounceCard(Object(), [id = _item.Id] { Broadcast(ShopEvents::BUY_SHOP_ITEM, id); });
}
