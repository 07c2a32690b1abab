#include "app/game_scene.h"

#include "core/controller/game_controller.h"
#include "core/dormant/event_processor.h"
#include "core/dormant/fps_display.h"
#include "core/dormant/player_model.h"
#include "core/economy/slot_controller.h"
#include "core/game.h"
#include "core/model/game_model.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "features/bonuses/bonuses.h"
#include "features/daily_rewards/daily_rewards_controller.h"
#include "features/daily_rewards/daily_rewards_templates.h"
#include "features/daily_tasks/daily_tasks_controller.h"
#include "features/daily_tasks/daily_tasks_templates.h"
#include "features/friends/friends.h"
#include "features/gacha/gacha_controller.h"
#include "features/gacha/gacha_template.h"
#include "features/prestige/prestige_templates.h"
#include "services/analytics/analytics_controller.h"
#include "services/cloud/cloud_controller.h"
#include "services/notifications/notifications_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "shell/main_view/main_screen.h"
#include "shell/preloader/start_dialog_view.h"
#include "shell/preloader/title_screen.h"
#include "shell/tutorial/tutorial_template.h"
#include "shop/offers/hot_offer_controller.h"
#include "shop/shop_controller.h"
#include "shop/shop_setup.h"
#include "shop/store/iap_controller.h"
#include "slots/animals/animal_pictures.h"
#include "slots/board/slot_templates.h"
#include "slots/clock/clock_template.h"
#include "slots/hints/hint_templates.h"
#include "slots/income/income_templates.h"
#include "slots/mouse/mouse_templates.h"
#include "slots/player_level/player_level_template.h"

// Components start in the order in which they are added, and the game relies on this one: the views, the
// slot economy, the other controllers, and last the model, whose start announces the loaded game to them all.
void BuildGameScene(Scene& scene) {
    RegisterAnimalPictures();
    GameObject& root = scene.World.AddChild("Game");
    Game& game = root.Add<Game>();
    game.View = &root.Add<GameView>();
    root.AddChild("Audio").Add<AudioManager>();
    BuildMainScreen(*game.View, scene);
    BuildJukebox(*game.View);
    BuildLongTermBonusCounter(*game.View);
    BuildShortTermBonus(*game.View);
    BuildSlots(*game.View);
    BuildPlayerLevel(*game.View);
    BuildDailyRewardsButton(*game.View);
    BuildDailyTasksButton(*game.View);
    BuildSlotHints(*game.View);
    BuildShop(*game.View);
    BuildGacha(*game.View);
    BuildIdleIncomeSpeed(*game.View);
    BuildClock(*game.View);
    BuildMice(*game.View);
    BuildPrestige(*game.View);
    BuildInviteFriendsButton(*game.View);

    // These lie over all the rest.
    BuildTutorial(*game.View);
    BuildStartDialog(*game.View, scene.Canvas);
    BuildPreloaderBackground(*game.View, scene.Canvas);

    GameObject& controllers = root.AddChild("Controller");
    controllers.Add<SlotController>();
    controllers.Add<ShopController>();
    controllers.Add<GachaController>();
    controllers.Add<IAPController>();
    controllers.Add<HotOfferController>();
    game.Controller = &controllers.Add<GameController>();
    controllers.Add<NotificationsController>();
    controllers.Add<CloudController>();
    controllers.Add<DailyRewardsController>();
    controllers.Add<DailyTasksController>();
    controllers.Add<AnalyticsController>();

    // They ship with the game and stay idle: a queue for work from other threads, a frame counter that
    // hides itself, and the player's standing as a model of its own, which `GameModel` keeps instead.
    controllers.Add<EventProcessor>();
    scene.Canvas.AddChild("FPSDisplay").Add<FPSDisplay>();

    GameObject& models = root.AddChild("Model");
    models.Add<PlayerModel>();
    game.Model = &models.Add<GameModel>();
}
