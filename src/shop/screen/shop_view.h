#pragma once

#include <array>
#include <vector>

#include "core/game.h"
#include "platform/graphics/geometry.h"
#include "shop/screen/shop_tabs.h"

class ParticleSystem;
class ScrollView;
class ShopItemView;
class WikiView;
struct ShopBonusesData;
namespace Localization {
class TextLocalization;
}

// The shop screen: seven tabs over one panel. The three item tabs share a list, which shows the first ten
// items that are on offer; every other tab has a page of its own. While it shows it counts as a popup.
class ShopView : public ViewBase<Game> {
public:
    using ShopTabs = ::ShopTabs;

    static constexpr int TAB_COUNT = 7;
    static constexpr int MAX_ITEMS_NUMBER = 10;

    // Makes the cards that last as long as the tables do.
    void createItemViewLists();

    void OpenShopTab(ShopTabs tab);
    void openSlotShop();
    void Close();

    // Takes a bought item's card away. On the coin and heart tabs the next item fills the gap.
    void HideItem(int id);

    // Builds the open list anew, scrolled as it was.
    void Refresh();
    void RefreshWiki();

    // Where toasts may lie while the shop shows, in screen pixels: the strip between its title and its tabs.
    Rect ToastStrip() const;

    // For a popup that opens over the shop, and closes again.
    void HideShop();
    void ShowShop();

    ShopTabs CurrentTab = ShopTabs::Soft;

    // By tab: what marks it while it is open.
    std::array<GameObject*, TAB_COUNT> TabMarkers{};

    // The pages, each of the size `ShopLayout::PAGE` and active only while it is open.
    ScrollView* ItemList = nullptr;
    ScrollView* InAppList = nullptr;
    GameObject* LotteryScrollViewGO = nullptr;
    GameObject* LotteryInactiveGO = nullptr;
    GameObject* WikiScrollViewGO = nullptr;
    GameObject* SettingsViewGO = nullptr;

    WikiView* Wiki = nullptr;
    GameObject* TimeRewindCardGO = nullptr;
    ParticleSystem* PurchaseSparkles = nullptr;
    GameObject* TitleGO = nullptr;
    Localization::TextLocalization* Title = nullptr;
    Localization::TextLocalization* Hint = nullptr;

protected:
    void OnEnable() override;
    void OnUpdate(float deltaTime) override;
    void OnDisable() override;

private:
    void openPage();
    void openItemPage();
    void showTimeRewindCardIfDue();
    void openInAppPage();
    void openGachaPage();
    void openWikiPage();
    void clearShop();
    std::array<GameObject*, 6> pages() const;

    std::vector<const ShopBonusesData*> itemsOfOpenTab() const;
    bool isOnOffer(const ShopBonusesData& item) const;
    void addItemsToScrollView(int count);
    void removeItemCards();

    std::vector<ShopItemView*> _itemCards;
    GameObject* _freeCrystalsCard = nullptr;
};
