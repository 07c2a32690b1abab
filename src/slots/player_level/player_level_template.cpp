/*
 * Builds the scene objects behind the rank's name and the new-level toast, and gives each view the
 * pointers it works with. BuildPlayerLevel stores both views in the GameView, and needs
 * PlayerLevelContainerGO and OverlayGO to be set before it is called. The name, the shine and the
 * toast start hidden, and later calls on the views bring them up.
 */
#include "slots/player_level/player_level_template.h"

#include "engine/widgets/button.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "slots/player_level/level_up_hint_view.h"
#include "slots/player_level/player_level_view.h"

namespace {

PlayerLevelView& buildRank(GameObject& widget) {
    auto& view = widget.Add<PlayerLevelView>();
    widget.Add<Button>().OnClick.Add(view, &PlayerLevelView::OnRankPressed);

    view.PlayerRank = &AddLabel(widget, {{58, 0}, {336, 46}, "PlayerRank"}, TextStyles::TITLE.Sized(32));
    // AnimateRank activates the name and then fades its alpha up to 1, so it starts at 0 for the
    // first fade to be seen.
    view.PlayerRank->Object().Hidden().Alpha = 0;

    // The widget must already hold a child called "Star": its position is read through this
    // pointer on the next line.
    view.StarGO = widget.Find("Star");
    view.ShineAnimationGO = &AddObject(widget, {view.StarGO->Position, {}, "Shine"}).Hidden();
    AddRays(*view.ShineAnimationGO, {{}, {210, 210}});
    AddTwinkles(*view.ShineAnimationGO, {{}, {170, 150}});
    // The shine was added after the star, so the star has to be raised again to lie over the rays.
    view.StarGO->BringToFront();
    return view;
}

LevelUpHintView& buildLevelUpHint(GameObject& container) {
    GameObject& root = AddObject(container, {{}, {}, "LevelUpHint"}).Hidden();
    auto& view = root.Add<LevelUpHintView>();
    GameObject& plate =
        AddPlate(root, {{}, {360, 196}, "Toast"}, {Palette::Pale(Palette::PACKAGE, 0.62F), 44}).Object();
    GameObject& medal = AddObject(plate, {{-108, -50}});
    AddRays(medal, {{}, {170, 170}});
    AddImage(medal, {{}, {84, 84}}, "star");
    AddImage(medal, {{0, -3}, {34, 34}}, "arrow_up");
    AddLabel(plate, {{0, 66}, {330, 42}}, TextStyles::CAPTION.Sized(30).Colored(Palette::SOFT_INK).OneLine(),
             "Toast.LevelUp");
    view.Rank = &AddLabel(plate, {{0, 18}, {332, 56}, "Rank"}, TextStyles::FIGURE.Sized(44));
    view.Bonus = &AddAmount(plate, {{36, -50}, {200, 58}, "Bonus"}, "crystal").Value.Between("+");
    ParticleSystem& sparkles = AddSparkleBurst(root, {{}, {320, 120}});

    // The two clip names must stay the ones that LevelUpHintView plays.
    view.Motion = &root.Add<Animator>();
    Animation& enter = view.Motion->Add("enter");
    PopIn(enter, plate).At(0.15F, [&sparkles] { sparkles.Play(); });
    PopIn(enter, medal, 0.45F, 0.2F).Keys(medal, Channel::Rotation, {{0.2F, 144}, {0.8F, 0, Ease::OutBack}});
    PopOut(view.Motion->Add("exit"), plate, 0.35F);
    return view;
}

}  // namespace

void BuildPlayerLevel(GameView& view) {
    view.PlayerLevel = &buildRank(*view.PlayerLevelContainerGO);

    // LevelUpHintView measures its places from the top right corner, hence the anchor. Show raises
    // this container, the toast's parent, above its neighbours in the overlay.
    GameObject& container = AddObject(*view.OverlayGO, {{}, {}, {}, Anchors::TOP_RIGHT});
    view.LevelUpHint = &buildLevelUpHint(container);
}
