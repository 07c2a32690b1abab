/*
 * Builds an animal's figure and writes all its motions as keyframes on a single body object.
 * ShowUp, RareMove, Stroke and Tap each lead back to Idle, which loops until its trigger or a
 * direct play call takes over. Most of the motions go through squash, which derives the width from
 * the height.
 */
#include <array>

#include "engine/chance.h"
#include "shell/kit/effects.h"
#include "slots/animals/animal_pictures.h"
#include "slots/ingame/ingame_templates.h"

namespace {

constexpr float FIGURE_SIZE = 250;
constexpr float FEET_Y = -22;

// The body keeps its volume: what it loses in height it gains in width.
Animation& squash(Animation& state, GameObject& body, const std::vector<Keyframe>& heights) {
    std::vector<Keyframe> widths = heights;
    // Seven tenths of the height's change goes to the width, the other way: a height of 0.9 gives
    // a width of 1.07, and 1.1 gives 0.93.
    for (Keyframe& key : widths) key.Value = 1 + (1 - key.Value) * 0.7F;
    return state.Keys(body, Channel::ScaleY, heights).Keys(body, Channel::ScaleX, std::move(widths));
}

void hop(Animation& state, GameObject& body) {
    // The body crouches until 0.14, is in the air from 0.16 to 0.48, and sinks to 0.92 at 0.54 as
    // it lands. Shifting one track means shifting the other.
    squash(state, body, {{0, 1}, {0.14F, 0.9F}, {0.26F, 1.07F}, {0.46F, 1}, {0.54F, 0.92F}, {0.75F, 1}})
        .Keys(body, Channel::Y, {{0.16F, 0}, {0.32F, 30, Ease::OutQuad}, {0.48F, 0, Ease::InQuad}});
}

void wag(Animation& state, GameObject& body) {
    state.Keys(body, Channel::Rotation, {{0, 0}, {0.15F, 5}, {0.37F, -5}, {0.59F, 4}, {0.8F, -2}, {1, 0}});
}

void stretch(Animation& state, GameObject& body) {
    squash(state, body, {{0, 1}, {0.2F, 0.95F}, {0.6F, 1.1F}, {0.85F, 1.1F}, {1.05F, 0.95F}, {1.25F, 1}});
}

void wonder(Animation& state, GameObject& body) {
    state.Keys(body, Channel::Rotation, {{0, 0}, {0.3F, -7, Ease::OutBack}, {0.9F, -7}, {1.2F, 0}});
}

void patter(Animation& state, GameObject& body) {
    state
        .Keys(body, Channel::Y,
              {{0, 0}, {0.12F, 11}, {0.24F, 0}, {0.36F, 11}, {0.48F, 0}, {0.6F, 7}, {0.72F, 0}})
        .Keys(body, Channel::Rotation, {{0, 0}, {0.12F, 4}, {0.36F, -4}, {0.6F, 3}, {0.72F, 0}});
}

// Neighbours never share one.
constexpr std::array HABITS{stretch, wag, hop, patter, wonder};

}  // namespace

void BuildAnimal(GameObject& root, int animalId) {
    // With the pivot at the bottom, the feet stay put while the body is scaled or tilted.
    GameObject& body = AddImage(root, {{0, FEET_Y}, {FIGURE_SIZE, FIGURE_SIZE}}, AnimalIcon(animalId))
                           .Object()
                           .Pivoted(Anchors::BOTTOM);
    auto& animator = root.Add<Animator>();

    // Each animal has a pace of its own, so that they never move in step.
    const float delay = Jitter(0, 0.12F);
    const float breath = Jitter(1.7F, 2.6F);
    PopIn(animator.Add("ShowUp"), body, 0.35F, delay).Then("Idle");
    // The first and last heights are equal, so the loop has no jump. The trigger is tied to this
    // state, so a rare move starts from idling.
    squash(animator.Add("Idle"), body, {{0, 1}, {breath / 2, 1.035F}, {breath, 1}})
        .Looping()
        .On("MakeRareMove", "RareMove");
    // The remainder picks the habit: with five of them, animal 7 gets index 2, the hop, and so
    // does animal 12.
    HABITS[animalId % HABITS.size()](animator.Add("RareMove").Then("Idle"), body);
    squash(animator.Add("Stroke"), body, {{0, 1}, {0.06F, 0.9F}, {0.18F, 1.03F}, {0.3F, 1}}).Then("Idle");
    // Starts already pressed down to 0.92, so that the answer shows at once.
    squash(animator.Add("Tap"), body,
           {{0, 0.92F}, {0.05F, 0.76F}, {0.17F, 1.14F}, {0.33F, 0.94F}, {0.45F, 1}})
        .Keys(body, Channel::Y, {{0.07F, 0}, {0.19F, 24, Ease::OutQuad}, {0.31F, 0, Ease::InQuad}})
        .Then("Idle");
}
