#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What a maker enters for a product in a store's back office.
struct StoreListing {
    std::string Title;  // in the player's language
    double Price = 0;   // in US dollars
};

// The listing of a product id; nothing for a product that is not on sale.
using StoreCatalogue = std::function<std::optional<StoreListing>(std::string_view productId)>;
