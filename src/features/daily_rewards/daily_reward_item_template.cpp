/*
 * Builds one cell of the reward calendar and hands its parts to a DailyRewardItemView. The place
 * in the grid keeps a fixed size, while the button inside it carries everything that is seen and
 * can grow. Icons for the different rewards are all created here, whatever the cell pays, and the
 * view holds a pointer to each.
 */
#include "features/daily_rewards/daily_reward_item_view.h"
#include "shell/kit/buttons.h"
#include "shell/kit/effects.h"

namespace {

constexpr Vec2 CELL_SIZE{208, 190};
// Growth spreads from a point near the upper left. At 1.5 times its size a cell 208 wide gains
// about 23 on the left and 81 on the right.
constexpr Vec2 GROWTH_PIVOT{0.22F, 0.72F};

void addCellRewards(DailyRewardItemView& view, GameObject& face) {
    GameObject& holder = AddObject(face);
    view.RewardIconGO = &holder;
    view.RewardIconAnimator = &holder.Add<Animator>();
    // Rest has no keys, which gives the animator a state without movement beside the looping
    // Bounce.
    view.RewardIconAnimator->Add("Rest");
    Wiggle(view.RewardIconAnimator->Add("Bounce"), holder).Lasting(1.4F).Looping();

    view.IconsGO = &AddRow(holder, {{0, 4}}, -6);
    const auto addIcon = [&view](std::string_view picture) {
        return &AddImage(*view.IconsGO, {{}, {92, 92}}, picture).Object();
    };
    view.HardGO = addIcon("crystals");
    view.PackagesGO = addIcon("package");
    view.TimeRewindGO = addIcon("clock");
    view.ResetGO = addIcon("hearts");
    view.SoftGO = addIcon("coins");
    view.ProfitMultyplierGO = addIcon("item_profit");
    // The animal stands in the holder and not in the row of icons, so the row can be hidden
    // without it.
    view.Animal = AddAnimalOnBase(holder, {{0, -8}, {0, 132}});
}

void addCellMarks(DailyRewardItemView& view, GameObject& face) {
    view.StripGO = &AddPill(face, {{0, -82}, {170, 42}, "Strip"}, Palette::HEART_SHADE, 4).Object();
    const TextStyle strip = TextStyles::FIGURE.Sized(28).Colored(Palette::WHITE);
    // Added without a text key, so the words have to be set through StripText.
    view.StripText = &AddLabel(*view.StripGO, {{}, {156, 38}}, strip);

    view.CheckBoxGO = &AddImage(face, {{66, 4}, {58, 58}, "Claimed"}, "round_green").Object();
    AddImage(*view.CheckBoxGO, {{0, 2}, {40, 40}}, "check");
}

}  // namespace

DailyRewardItemView& AddDailyRewardItem(GameObject& grid, int rewardId) {
    // The grid measures the place, so that a cell can outgrow it, mostly away from the days before it.
    GameObject& place = AddObject(grid, {{}, CELL_SIZE});
    const std::string name = "DailyReward_" + std::to_string(rewardId);
    const PlainButton<> button = AddPlainButton(place, {{}, CELL_SIZE, name}, {});
    // Pivot and anchor are the same point, so the button fills its place exactly at normal size
    // and that point stays put as it grows.
    button.Control.Object().Pivoted(GROWTH_PIVOT).Anchored(GROWTH_PIVOT);
    GameObject& face = button.Face;
    auto& view = place.Add<DailyRewardItemView>(rewardId);
    view.Control = &button.Control;
    // A cell that cannot be pressed keeps its colours.
    view.Control->GreysOut = false;
    view.Background = &face.Add<Image>();

    view.GlowGO = &AddObject(face);
    AddRays(*view.GlowGO, {{}, {180, 180}}, Palette::WHITE);
    AddTwinkles(*view.GlowGO, {{}, CELL_SIZE});
    // Reward ids start at zero and days at one, so id 0 reads as day 1.
    AddLabel(face, {{0, 70}, {180, 38}, "Day"}, TextStyles::FIGURE.Sized(28), "DailyRewards.Day")
        .Fill("<Number>", [rewardId] { return std::to_string(rewardId + 1); });
    addCellRewards(view, face);
    view.Value = &AddText(face, {{0, -66}, {180, 44}, "Value"}, TextStyles::FIGURE.Sized(36));
    addCellMarks(view, face);
    view.Sparkles = &AddSparkleBurst(face, {});
    return view;
}
