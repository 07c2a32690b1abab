/*
 * Builds the shop's screen: a panel of pages stacked in one place, with a row of tabs, icon
 * buttons and a title. It leaves pointers to the pages, tab markers and texts in the ShopView and
 * shows none of the pages itself. A tab does not switch pages directly either; it broadcasts its
 * request event. Pages come first, then buttons, then sparkles and hint, so that the later ones
 * are drawn over the earlier.
 */
#include "shop/screen/shop_template.h"

#include "core/events/notices.h"
#include "core/events/shop_events.h"
#include "engine/scene/templates.h"
#include "engine/widgets/scroll_view.h"
#include "services/outside_services.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/settings/settings_view.h"
#include "shop/packages/package_templates.h"
#include "shop/screen/shop_card.h"
#include "shop/screen/shop_view.h"
#include "shop/wiki/wiki_view.h"

namespace {

// With its tabs it ends just under the dashboard of the widest screen.
constexpr Spot SHOP_PANEL{{0, -140}, {1960, 904}, "Panel"};
constexpr Vec2 TAB_SIZE{184, 140};
constexpr float FIRST_TAB_X = 160;
// Tabs are 184 wide, so this pitch leaves 12 between them, and the seventh is at 160 + 6 * 196 =
// 1336.
constexpr float TAB_PITCH = 196;

struct TabDesign {
    ShopTabs Tab;
    std::string_view Name;
    std::string_view Icon;
    Event<> Request;
};

// From left to right.
constexpr std::array<TabDesign, ShopView::TAB_COUNT> TAB_DESIGNS{{
    {ShopTabs::Soft, "SoftShopTab", "coin", ShopEvents::ENTER_SOFT_SHOP},
    {ShopTabs::Reset, "ResetShopTab", "heart", ShopEvents::ENTER_RESET_SHOP},
    {ShopTabs::Hard, "HardShopTab", "crystal", ShopEvents::ENTER_HARD_SHOP},
    {ShopTabs::IAP, "BuyHardTab", "shop", ShopEvents::ENTER_BUY_HARD},
    {ShopTabs::Gacha, "LotteryTab", "package", ShopEvents::ENTER_LOTTERY},
    {ShopTabs::Wiki, "WikiTab", "book", ShopEvents::ENTER_WIKI},
    {ShopTabs::Settings, "SettingsTab", "gear", ShopEvents::ENTER_SETTINGS},
}};

// The open look lies over the closed one, and over the panel's outline below it.
void addTab(ShopView& view, GameObject& panel, const TabDesign& design, float x) {
    GameObject& tab =
        AddImage(panel, {{x, 60}, TAB_SIZE, design.Name, Anchors::TOP_LEFT}, "shop_tab").Object();
    GameObject& icon = AddImage(tab, {{0, -8}, {84, 84}}, design.Icon).Object();
    tab.Add<Button>(&icon).OnClick.Add(view, [request = design.Request] { Broadcast(request); });

    GameObject& marker = AddImage(tab, {{0, -4}, {}, "Active"}, "shop_tab_open").Object().Hidden();
    GameObject& openIcon = AddImage(marker, {{0, 2}, {106, 106}}, design.Icon).Object();
    Wiggle(marker.Add<Animator>().Add("Open"), openIcon);
    // The index is the enum's value, not the place in the row: Gacha is the fifth tab but has
    // index 6.
    view.TabMarkers[static_cast<std::size_t>(design.Tab)] = &marker;
}

void addShopButtons(ShopView& view, GameObject& panel) {
    float x = FIRST_TAB_X;
    // The exchange passes the current x and moves it on for the next tab.
    for (const TabDesign& design : TAB_DESIGNS) addTab(view, panel, design, std::exchange(x, x + TAB_PITCH));

    // Right to left from the close button; the social page only once it has been set up.
    float fromRight = -250;
    if (!OutsideServices::Accounts().SocialPageLink.empty()) {
        // Taking this place at -250 moves the next button to -390; without the social page, the
        // slot shop's button gets -250.
        const Spot spot{
            {std::exchange(fromRight, fromRight - 140), 66}, {120, 112}, "SocialPage", Anchors::TOP_RIGHT};
        AddIconButton(panel, spot, "thumbs_up").OnClick.Add(view, [] {
            ShopView::Notify(Notices::GOTO_FB_PAGE);
        });
    }
    AddIconButton(panel, {{fromRight, 66}, {120, 112}, "SlotShop", Anchors::TOP_RIGHT}, "paw")
        .OnClick.Add(view, [] { Broadcast(ShopEvents::ENTER_SLOTS_SHOP); });

    Button& close = AddCloseButton(panel);
    close.Object().At(-46, 10);
    close.OnClick.Add(view, &ShopView::Close);
}

void addShopPages(ShopView& view, GameObject& panel) {
    const auto addPage = [&panel](std::string_view name) -> GameObject& {
        // Every page has the same place and size, so two shown at once would overlap.
        return AddObject(panel, {{0, 36}, ShopLayout::PAGE, name}).Hidden();
    };
    view.ItemList = &MakeShopList(addPage("ItemList"));
    // The card goes straight into the list's content, so the list has to be made before it.
    view.TimeRewindCardGO = Instantiate("ShopItem_time_rewind", view.ItemList->Content());
    view.InAppList = &MakeShopList(addPage("InAppList"));
    view.LotteryScrollViewGO = &addPage("LotteryPage");
    BuildPackagePage(*view.LotteryScrollViewGO);
    view.LotteryInactiveGO = &addPage("LotteryInactive");
    BuildLockedPackagePage(*view.LotteryInactiveGO);
    view.WikiScrollViewGO = &addPage("WikiPage");
    // The argument is evaluated first, so the page already has its ScrollView when WikiView is
    // created on the same object.
    view.Wiki = &view.WikiScrollViewGO->Add<WikiView>(MakeShopList(*view.WikiScrollViewGO));
    view.SettingsViewGO = &addPage("SettingsPage");
    BuildSettingsPanel(*view.SettingsViewGO);
}

// It takes the corner that the level bar leaves free.
void addShopTitle(ShopView& view) {
    const Spot corner{{270, -68}, {460, 98}, "ShopTitle", Anchors::TOP_LEFT};
    // The pill hangs on the overlay, not on the shop's root, so hiding the root does not hide it;
    // it is hidden on its own.
    view.TitleGO = &AddPill(*ShopView::View().OverlayGO, corner, Palette::HEART).Object().Hidden();
    view.Title = &AddLabel(*view.TitleGO, {{}, {400, 64}}, TextStyles::TITLE.Sized(46));
}

}  // namespace

void BuildShopScreen(GameObject& root) {
    // Hidden before the view is added, so that the view is not enabled while its pointers are
    // still null.
    auto& view = root.Hidden().Add<ShopView>();
    GameObject& panel = AddImage(root, SHOP_PANEL, "panel").Object();
    panel.Add<PointerTarget>();
    // The panel reaches full alpha after 0.08 s, long before it stops moving at 0.28 s.
    root.Add<Animator>()
        .Add("ShowUp")
        .Keys(panel, Channel::Y, {{0, -160}, {0.28F, 0, Ease::OutBack}})
        .Keys(panel, Channel::Alpha, {{0, 0.3F}, {0.08F, 1}});

    addShopPages(view, panel);
    addShopButtons(view, panel);
    addShopTitle(view);
    view.PurchaseSparkles = &AddSparkleBurst(panel, {{}, {240, 420}});
    view.Hint = &AddLabel(panel, {{0, 72}, {1800, 64}, "Hint", Anchors::BOTTOM}, TextStyles::BODY.Sized(38));
}
