/*
 * Registers the shop's templates by name and puts the shop screen, its entry buttons and the wiki
 * book into the main view. RegisterShopTemplates has to run before BuildShop, which instantiates
 * "ShopView" by that name.
 */
#include "shop/shop_setup.h"

#include "engine/scene/templates.h"
#include "shell/kit/buttons.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"
#include "shop/gifts/gift_templates.h"
#include "shop/items/shop_item_templates.h"
#include "shop/screen/shop_template.h"
#include "shop/screen/shop_view.h"
#include "shop/shop_button_view.h"
#include "shop/store/store_templates.h"
#include "shop/wiki/wiki_templates.h"

void RegisterShopTemplates(Templates& templates) {
    templates.Register("ShopView", BuildShopScreen);
    RegisterShopItemTemplates(templates);
    RegisterStoreTemplates(templates);
    RegisterGiftTemplates(templates);
    RegisterWikiTemplates(templates);
}

void BuildShop(GameView& view) {
    BuildOfferButtons(view);
    view.ShopView = Instantiate("ShopView", view.PopUpContainerView->Object())->Get<ShopView>();
    view.FreeCrystalsButton = &BuildFreeCrystalsButton(*view.BoardUIGO);
    view.WikiBookGO = &BuildWikiBook(*view.BoardUIGO);

    // The badge's parent is what gets hidden and handed to ShopButtonView, whose price check then
    // switches it on and off.
    GameObject& badge = AddBadge(view.ShopButton->Face()).Object().Parent()->Hidden();
    view.ShopButton->Object().Add<ShopButtonView>().ShopCounter = &badge;
}
