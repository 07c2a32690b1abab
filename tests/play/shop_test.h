/*
 * Brings a game to the state from which the shop is tested, and offers helpers to open it, read
 * its list and buy from it. SetUp makes its progress in a first run and restarts, so a test begins
 * in a second run that carries it on. The helpers act through taps and waits, and OpenShop must
 * come before those that use the item list.
 */
#pragma once

#include <algorithm>

#include "core/events/slot_events.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/scroll_view.h"
#include "play/game_test.h"
#include "shell/main_view/game_view.h"
#include "shop/items/shop_item_view.h"
#include "shop/screen/shop_view.h"

// A player past the tutorial, with one pet and nothing to spend.
class ShopTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        Model().IsTutorialPassed = true;
        Model().CurrentTutorialStep = TutorialSteps::Gacha_PackageItem;
        Broadcast(SlotEvents::ACTIVATE_SLOT, 0, 0);
        Quit();
        Restart();
        Wait(1);
        // Popups left from the start would cover the shop button. The purse is emptied only now,
        // so nothing from the restart remains in it.
        GameView::View().RemoveAllPopups();
        Model().SetSoftCurrency(0);
        Wait(1);
    }

    static ShopView& Shop() { return *GameView::View().ShopView; }

    void OpenShop(std::string_view tab = "SoftShopTab") {
        Tap("ShopButton");
        Wait(0.5);
        Tap(tab);
        Wait(0.5);
    }

    // Those beyond the edge of the screen too, in order.
    static std::vector<int> ItemsListed() {
        std::vector<int> ids;
        for (const auto& card : Shop().ItemList->Content().GetChildren()) {
            if (const auto* item = card->Get<ShopItemView>(); item && card->IsActive())
                ids.push_back(item->Id());
        }
        return ids;
    }

    void Buy(int id) {
        const std::string name = "ShopItem_" + std::to_string(id);
        const GameObject* card = Shop().ItemList->Content().Find(name);
        ASSERT_TRUE(card) << name;
        // A tap needs the card on screen, so the list is scrolled to it first.
        Shop().ItemList->Reveal(*card);
        Tap(name);
        Wait(0.5);
    }

    // The first row of the catalogue with that effect.
    const ShopBonusesData& Item(std::string_view type) {
        return *std::ranges::find(Model().ShopBonusesList, type, &ShopBonusesData::Type);
    }
};
