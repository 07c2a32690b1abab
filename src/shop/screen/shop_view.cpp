/*
 * Runs the shop screen with one tab open at a time: opening a tab discards the item cards, hides
 * every page and marker, then marks the new tab, sets its texts and activates its page. CurrentTab
 * is the state that the page choice and the item list both read, so it is set before either runs.
 * Item cards are made anew when an item tab opens, while the pack cards come from
 * createItemViewLists and outlast tab changes. A click on the popup background or an unclaimed
 * back key closes the shop.
 */
#include "shop/screen/shop_view.h"

#include <algorithm>
#include <limits>

#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "shell/localization/text_localization.h"
#include "shell/main_view/game_view.h"
#include "shop/store/shop_in_app_item_view.h"
#include "shop/wiki/wiki_view.h"

namespace {

struct TabTexts {
    std::string_view Title;
    std::string_view Hint;
};

// By tab.
constexpr std::array<TabTexts, ShopView::TAB_COUNT> TAB_TEXTS{{
    {"11_Shop.Title.Soft", "11_Shop.BottomHint.Soft"},
    {"11_Shop.Title.Reset", "11_Shop.BottomHint.Reset"},
    {"11_Shop.Title.Hard", "11_Shop.BottomHint.Hard"},
    {"11_Shop.Title.Purchase", "11_Shop.BottomHint.Purchase"},
    {"11_Shop.Title.Encyclopedia", "11_Shop.BottomHint.Encyclopedia"},
    {"11_Shop.Title.Settings", {}},
    {"11_Shop.Title.Packages", "11_Shop.BottomHint.Packages"},
}};

}  // namespace

// Closes whatever page is open, so a tab has to be opened afterwards for one to show. The free
// crystals card is among the destroyed children, which is why its pointer is replaced straight
// away.
void ShopView::createItemViewLists() {
    clearShop();
    InAppList->Content().DestroyChildren();
    _freeCrystalsCard = Instantiate("ShopItem_inapp_free_crystals", InAppList->Content());
    for (const ShopInAppBonusesData& pack : Model().ShopInAppBonuses) {
        GameObject& card = *Instantiate("ShopItem_inapp", InAppList->Content());
        card.Named("CrystalPack_" + std::to_string(pack.Id)).Get<ShopInAppItemView>()->Init(pack);
    }
}

void ShopView::OpenShopTab(ShopTabs tab) {
    CurrentTab = tab;
    clearShop();

    // The tab's value is the index into both TabMarkers and TAB_TEXTS, so the two must keep the
    // order of the enum.
    const auto index = static_cast<std::size_t>(tab);
    TabMarkers[index]->SetActive(true);
    Title->SetKey(TAB_TEXTS[index].Title);
    // Settings has no hint key, so the last tab's text is blanked first.
    Hint->Widget().SetText({});
    Hint->SetKey(TAB_TEXTS[index].Hint);
    Hint->Refresh();
    openPage();
    // The new page appears once its pictures are there; the rest of the shop stays as it was.
    for (GameObject* page : pages()) {
        if (page->IsActive()) page->AwaitPictures();
    }
}

void ShopView::openPage() {
    switch (CurrentTab) {
        case ShopTabs::Soft:
        case ShopTabs::Reset:
        case ShopTabs::Hard: openItemPage(); break;
        case ShopTabs::IAP: openInAppPage(); break;
        case ShopTabs::Wiki: openWikiPage(); break;
        case ShopTabs::Settings: SettingsViewGO->SetActive(true); break;
        case ShopTabs::Gacha: openGachaPage(); break;
    }
}

void ShopView::openItemPage() {
    // Needed on the coin and heart tabs too: they share this list, and there the call hides the
    // card.
    showTimeRewindCardIfDue();
    addItemsToScrollView(MAX_ITEMS_NUMBER);
    ItemList->Object().SetActive(true);
    ItemList->SetOffset(0);
}

void ShopView::openInAppPage() {
    if (_freeCrystalsCard) _freeCrystalsCard->SetActive(Model().IsFreeCrystalsFirstActivated);
    InAppList->Object().SetActive(true);
    InAppList->SetOffset(0);
}

void ShopView::openGachaPage() {
    // Returns before the flag below is set, so a visit to the locked lottery does not count as its
    // first opening.
    if (Model().MostSlotsUnlocked < GameRules::GachaActivationSlot) {
        LotteryInactiveGO->SetActive(true);
        return;
    }
    Model().IsGachaShopFirstOpened = true;
    LotteryScrollViewGO->SetActive(true);
}

void ShopView::openWikiPage() {
    WikiScrollViewGO->SetActive(true);
    RefreshWiki();
}

void ShopView::RefreshWiki() {
    Wiki->UpdateCards();
}

// The open tab is left as it is, for the player to come back to.
void ShopView::openSlotShop() {
    View().ShowTBDMessage();
}

void ShopView::Close() {
    Broadcast(ShopEvents::SHOP_CLOSE);
    clearShop();
}

void ShopView::clearShop() {
    removeItemCards();
    for (GameObject* marker : TabMarkers) marker->SetActive(false);
    for (GameObject* page : pages()) page->SetActive(false);
}

// Six pages serve seven tabs: the three item tabs share one, and the lottery has two, one of them
// for while it is locked. A page missing here would stay visible after clearShop.
std::array<GameObject*, 6> ShopView::pages() const {
    return {&ItemList->Object(), &InAppList->Object(), LotteryScrollViewGO,
            LotteryInactiveGO,   WikiScrollViewGO,     SettingsViewGO};
}

void ShopView::HideShop() {
    View().HidePlayerLevel();
    View().HideDashboard();
    Object().SetActive(false);
}

void ShopView::ShowShop() {
    View().HidePlayerLevel();
    View().ShowDashboard();
    Object().SetActive(true);
}

void ShopView::OnEnable() {
    Listen(PopupEvents::POPUP_BACKGROUND_CLICKED, &ShopView::Close);
    TitleGO->SetActive(true);
}

void ShopView::OnUpdate(float /*deltaTime*/) {
    // Set on each update, so the flag is soon back if something else clears it while the shop
    // shows.
    Model().IsPopupDisplayed = true;
    Hint->Object().SetActive(CurrentTab != ShopTabs::IAP || !Model().IsPayingUser);
    if (ItemList->Object().IsActive()) showTimeRewindCardIfDue();

    // The key that has just closed a popup over the shop leaves the shop open.
    if (!Input::Get().IsBackUnclaimed()) return;
    Input::Get().ClaimBack();
    Close();
}

void ShopView::OnDisable() {
    StopListening(PopupEvents::POPUP_BACKGROUND_CLICKED);
    TitleGO->SetActive(false);
    Model().IsPopupDisplayed = false;
}

Rect ShopView::ToastStrip() const {
    const Rect title = TitleGO->ScreenRect();
    float tabsTop = std::numeric_limits<float>::max();
    for (const GameObject* marker : TabMarkers) {
        tabsTop = std::min(tabsTop, marker->Parent()->ScreenRect().Min.Y);
        // The open tab's marker may reach above its tab. With the title ending at 120, tabs
        // starting at 900 and the marker at 880, the strip runs from 120 to 880.
        if (marker->IsActive()) tabsTop = std::min(tabsTop, marker->ScreenRect().Min.Y);
    }
    return {{0, title.Max.Y}, {std::numeric_limits<float>::max(), tabsTop}};
}
