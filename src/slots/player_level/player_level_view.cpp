/*
 * Fades the rank's name in and out as one tween sequence, and sets off the star's shine and pulse.
 * A press on the rank takes the same path as a direct call of AnimateRank, with a fixed time to
 * stay.
 */
#include "slots/player_level/player_level_view.h"

#include "core/model/game_model.h"
#include "engine/motion/tweener.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/text.h"
#include "shell/localization/text_localization.h"
#include "shell/main_view/game_view.h"

namespace {

constexpr float RANK_FADE_TIME = 0.3F;
constexpr float RANK_TIME_ON_PRESS = 3;
constexpr float STAR_PULSE = 1.2F;

}  // namespace

void PlayerLevelView::AnimateRank(float duration) {
    GameObject& name = PlayerRank->Object();
    PlayerRank->SetKey(Model().PlayerRank);
    name.SetActive(true);
    Text& text = PlayerRank->Widget();
    // A sequence that is cut off midway may have left the outline on.
    text.ShowsOutline = false;

    // The latest call decides how long the name stays.
    Tweener::Cancel(name);
    // The outline shows only while the name is fully opaque. After a press that is 3 seconds,
    // between two fades of 0.3, so 3.6 in all.
    Tweener::Sequence(name)
        .Append(Tweener::Fade(name, 1, RANK_FADE_TIME))
        .Call([&text] { text.ShowsOutline = true; })
        .Wait(duration)
        .Call([&text] { text.ShowsOutline = false; })
        .Append(Tweener::Fade(name, 0, RANK_FADE_TIME))
        .Call([&name] { name.SetActive(false); });
}

void PlayerLevelView::OnRankPressed() {
    AnimateRank(RANK_TIME_ON_PRESS);
}

void PlayerLevelView::ShowNewLevelIndication() {
    ShineAnimationGO->SetActive(true);
}

void PlayerLevelView::PlayStarAnimation() {
    View().PlayDashboardCurrencyAnimation(*StarGO, STAR_PULSE);
}
