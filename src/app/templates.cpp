#include "app/templates.h"

#include "shell/popups/plain_popups.h"
#include "shop/shop_setup.h"

void RegisterTemplates(Templates& templates) {
    RegisterPlainPopups(templates);
    RegisterShopTemplates(templates);
}
