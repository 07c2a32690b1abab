/*
 * Fills the game's template registry by passing it to the registration function of one feature
 * after another. `Application` calls this in its constructor before it loads the first scene, so
 * the templates are in place by the time scenes are built. The functions share no state here
 * except the registry itself.
 */
#include "app/templates.h"

#include "features/bonuses/bonuses.h"
#include "features/daily_double/daily_double_popup_view.h"
#include "features/daily_rewards/daily_rewards_templates.h"
#include "features/daily_tasks/daily_tasks_templates.h"
#include "features/friends/friends.h"
#include "features/prestige/prestige_templates.h"
#include "services/cloud/local_or_cloud_popup_view.h"
#include "services/sign_in/fb_connect_popup_view.h"
#include "shell/cards/card_templates.h"
#include "shell/popups/plain_popups.h"
#include "shell/settings/settings_popups.h"
#include "shell/tutorial/tutorial_template.h"
#include "shop/shop_setup.h"
#include "slots/animals/animal_templates.h"
#include "slots/board/slot_templates.h"
#include "slots/hints/hint_templates.h"
#include "slots/income/income_templates.h"
#include "slots/mouse/mouse_templates.h"

// A new group of templates needs its call in this list, since including its header registers
// nothing. No result is checked between the calls, so an exception from one of them skips the rest
// and leaves the constructor of `Application`.
void RegisterTemplates(Templates& templates) {
    RegisterPlainPopups(templates);
    RegisterLongTermBonusTemplates(templates);
    RegisterShortTermBonusTemplates(templates);
    RegisterDailyDoubleTemplates(templates);
    RegisterSettingsPopups(templates);
    RegisterTutorialTemplates(templates);
    RegisterSignInTemplates(templates);
    RegisterCloudTemplates(templates);
    RegisterFriendsTemplates(templates);
    RegisterSlotTemplates(templates);
    RegisterCardTemplates(templates);
    RegisterAnimalTemplates(templates);
    RegisterDailyRewardsTemplates(templates);
    RegisterDailyTasksTemplates(templates);
    RegisterHintTemplates(templates);
    RegisterIncomeTemplates(templates);
    RegisterMouseTemplates(templates);
    RegisterPrestigeTemplates(templates);
    RegisterShopTemplates(templates);
}
