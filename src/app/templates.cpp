#include "app/templates.h"

#include "shell/cards/card_templates.h"
#include "shell/popups/plain_popups.h"
#include "shop/shop_setup.h"
#include "slots/animals/animal_templates.h"
#include "slots/board/slot_templates.h"
#include "slots/hints/hint_templates.h"

void RegisterTemplates(Templates& templates) {
    RegisterPlainPopups(templates);
    RegisterSlotTemplates(templates);
    RegisterCardTemplates(templates);
    RegisterAnimalTemplates(templates);
    RegisterHintTemplates(templates);
    RegisterShopTemplates(templates);
}
