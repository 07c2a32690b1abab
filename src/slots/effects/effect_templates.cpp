/*
 * Builds the finger trails and the two pools of flying rewards, and stores them in the GameView.
 * BuildCollectPools sets its pools beside the coin icon and the level's star, so both must be in
 * place before it runs.
 */
#include "slots/effects/effect_templates.h"

#include "engine/input/input.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "slots/effects/collectable_objects_pool.h"
#include "slots/effects/swipe_trail_view.h"

namespace {

// Beside the icon rather than in it, since that pulses.
CollectableObjectsPool* addPoolAt(const GameObject& icon, const CollectableObjectsPool::Settings& settings) {
    // With the icon's position and anchor, the pool has its origin where the icon stands, and that
    // origin is where its objects rest and flights end. The icon needs a parent.
    return &AddObject(*icon.Parent(), {icon.Position, {}, {}, icon.Anchor})
                .Add<CollectableObjectsPool>(settings);
}

}  // namespace

void BuildSwipeTrails(GameView& view) {
    view.SwipeTrailsGO = &view.ForegroundGO->AddChild();
    for (std::size_t index = 0; index < Input::MAX_TOUCHES; ++index) {
        GameObject& trail = view.SwipeTrailsGO->AddChild();
        const ParticleSettings sparkles{.Pictures = {"sparkle"},
                                        .Colors = {Palette::WHITE, Palette::WHITE, Palette::COIN},
                                        .Burst = 4,
                                        .Rate = 70,
                                        .Life = {0.3F, 0.55F},
                                        .Speed = {20, 140},
                                        .Size = {30, 62},
                                        .Spin = {-180, 180},
                                        .Area = {30, 30},
                                        .EndScale = 0.2F,
                                        .Trails = true};
        // The particle system is added first, as an argument, and the view keeps a reference to
        // it. Both sit on one object, so moving the trail moves its source.
        trail.Add<SwipeTrailView>(index, trail.Add<ParticleSystem>(sparkles));
    }
}

void BuildCollectPools(GameView& view) {
    // This pool doesn't grow: 30 coins cover seven flights of 4 at once, and an eighth would get
    // the 2 that are left.
    view.CoinsPool = addPoolAt(*view.SoftCounter.Icon, {.Picture = "coin",
                                                        .Sound = Sounds::COINS_ARRIVE,
                                                        .MinCollectObjectsAmount = 2,
                                                        .MaxCollectObjectsAmount = 4,
                                                        .MaxStartPosOffset = {80, 50},
                                                        .PooledObjectsAmount = 30});
    // Stars start from the default 10 and grow: two flights of 5 use them up, and a third adds
    // more.
    view.StarsPool = addPoolAt(*view.PlayerLevelContainerGO->Find("Star"), {.Picture = "star",
                                                                            .Sound = Sounds::STAR_ARRIVES,
                                                                            .MinCollectObjectsAmount = 3,
                                                                            .MaxCollectObjectsAmount = 5,
                                                                            .MaxStartPosOffset = {90, 60},
                                                                            .WillGrow = true});
}
