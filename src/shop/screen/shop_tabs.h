#pragma once

// The shop's pages: items for coins, hearts and crystals, crystal packs, the encyclopedia, the settings and
// card packages.
enum class ShopTabs { Soft, Reset, Hard, IAP, Wiki, Settings, Gacha };
