/*
 * Fills a crystal pack's card from its data and turns a press into a BUY_IAP broadcast, which
 * `IAPController` answers.
 */
#include "shop/store/shop_in_app_item_view.h"

#include <string_view>
#include <utility>

#include "core/events/iap_events.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/image.h"
#include "shell/localization/text_localization.h"

namespace {

constexpr std::pair<double, std::string_view> PACK_PICTURES[] = {{200, "crystal_pack_1"},
                                                                 {600, "crystal_pack_2"},
                                                                 {1500, "crystal_pack_3"},
                                                                 {4000, "crystal_pack_4"},
                                                                 {12000, "crystal_pack_5"}};

// The amount must match exactly: 600 gives "crystal_pack_2", while 601 gives an empty name.
std::string_view packPicture(double crystals) {
    for (const auto& [amount, picture] : PACK_PICTURES) {
        if (amount == crystals) return picture;
    }
    return {};
}

}  // namespace

void ShopInAppItemView::Init(const ShopInAppBonusesData& pack) {
    // Stored before the refreshes below, because the texts of `Amount` and `Price` are read back
    // from `Pack()`.
    _pack = pack;
    const std::string_view picture = packPicture(pack.HardCurrency);
    Icon->SetPicture(picture);
    // A pack without a picture of its own hides the icon and keeps its texts.
    Icon->Object().SetActive(!picture.empty());
    Caption->SetKey(pack.Description);
    Amount->Refresh();
    Price->Refresh();
}

void ShopInAppItemView::OnPressed() const {
    Broadcast(IAPEvents::BUY_IAP, _pack.StoreId, IAPItem::ShopItem);
}
