/*
 * Builds the jukebox, hidden until its root is activated, and hands the root and its
 * JukeBoxAnimationsView to the GameView. The root takes the clicks and carries the particles,
 * while the body inside it is what the animations move, so squashing and turning leave both alone.
 * The states form a chain: ShowUp leads into the lively dance, which repeats until
 * JukeBoxAnimationView's four seconds are over and then gives way to the calm one, where the
 * tricks end too.
 */
#include "engine/widgets/button.h"
#include "features/bonuses/bonuses.h"
#include "features/bonuses/jukebox/juke_box_animation_view.h"
#include "features/bonuses/jukebox/juke_box_animations_view.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/main_view/main_screen.h"

namespace {

constexpr Vec2 JUKEBOX_SIZE{240, 320};
constexpr Vec2 SPEAKER{0, -72};

// One bar of two beats: it rocks from side to side and bounces on each.
Animation& sway(Animation& state, GameObject& body, float seconds, float degrees, float bounce) {
    // In the lively dance of 1 s, 5 degrees and 0.08, it leans 5 degrees at 0.25 s and is then
    // 1.08 high and 0.96 wide, is back at its own size at 0.5 s and leans the other way at 0.75 s.
    // First and last keys agree, so bars join without a jump.
    const float step = seconds / 4;
    const auto pulse = [&](Channel channel, float peak) {
        state.Keys(body, channel, {{0, 1}, {step, peak}, {2 * step, 1}, {3 * step, peak}, {seconds, 1}});
    };
    pulse(Channel::ScaleY, 1 + bounce);
    pulse(Channel::ScaleX, 1 - bounce / 2);
    return state.Keys(body, Channel::Rotation, {{0, 0}, {step, degrees}, {3 * step, -degrees}, {seconds, 0}});
}

Animation& hop(Animation& state, GameObject& body, float height) {
    return state.Keys(body, Channel::Y, {{0.12F, 0}, {0.36F, height, Ease::OutQuad}, {0.6F, 0, Ease::InQuad}})
        .Keys(body, Channel::ScaleY,
              {{0, 1}, {0.12F, 0.82F}, {0.3F, 1.12F}, {0.6F, 1}, {0.68F, 0.86F}, {0.85F, 1}})
        .Keys(body, Channel::ScaleX,
              {{0, 1}, {0.12F, 1.12F}, {0.3F, 0.92F}, {0.6F, 1}, {0.68F, 1.1F}, {0.85F, 1}});
}

void addDances(Animator& motion, GameObject& body, ParticleSystem& dust) {
    using namespace JukeboxStates;
    const auto& clock = body.Add<JukeBoxAnimationView>();
    PopIn(motion.Add("ShowUp"), body, 0.5F).At(0, [&dust] { dust.Play(); }).Then(LIVELY);
    // The parent is the root, so its button and particles go too, while the body itself stays
    // active for the next time.
    PopOut(motion.Add(EXIT), body, 0.4F).OnEnd([&body] { body.Parent()->SetActive(false); });
    sway(motion.Add(CALM), body, 2.2F, 1.2F, 0.02F).Looping();
    sway(motion.Add(CANDY_RAIN), body, 0.6F, 8, 0.1F).Looping();
    // Not looping: at the end of each one-second bar it is decided afresh which dance follows, so
    // the change to the calm one never cuts a bar short.
    sway(motion.Add(LIVELY), body, 1, 5, 0.08F).OnEnd([&motion, &clock] {
        motion.Play(clock.FirstIdlePlaying() ? LIVELY : CALM);
    });
}

// A jump, a spit, a sneeze and a pirouette.
void addTricks(Animator& motion, GameObject& body) {
    // The names must match the numbers that PlayTapAnimation() draws, where 2 and 3 also set off
    // the spit and sneeze particles.
    hop(motion.Add("Tap1"), body, 70).Then(JukeboxStates::CALM);
    motion.Add("Tap2")
        .Keys(body, Channel::ScaleX,
              {{0, 1}, {0.1F, 1.2F}, {0.25F, 0.9F}, {0.4F, 1.14F}, {0.55F, 0.94F}, {0.8F, 1}})
        .Keys(body, Channel::Rotation, {{0, 0}, {0.2F, 7}, {0.55F, 4}, {0.8F, 0}})
        .Then(JukeboxStates::CALM);
    motion.Add("Tap3")
        .Keys(body, Channel::ScaleY, {{0, 1.15F}, {0.12F, 0.78F}, {0.35F, 1.06F}, {0.55F, 0.96F}, {0.8F, 1}})
        .Keys(body, Channel::Rotation, {{0, 6}, {0.12F, -11}, {0.35F, 5}, {0.55F, -2}, {0.8F, 0}})
        .Then(JukeboxStates::CALM);
    // Mirroring the flat picture at the top of the leap and back again makes it seem to turn once.
    motion.Add("Tap4")
        .Keys(body, Channel::Y, {{0, 0}, {0.3F, 50, Ease::OutQuad}, {0.6F, 0, Ease::InQuad}})
        .Keys(body, Channel::ScaleX, {{0, 1}, {0.3F, -1}, {0.6F, 1}})
        .Keys(body, Channel::ScaleY, {{0.6F, 1}, {0.68F, 0.88F}, {0.85F, 1}})
        .Then(JukeboxStates::CALM);
}

void addNotes(JukeBoxAnimationsView& view, GameObject& root) {
    view.IdleParticles = &AddObject(root, {{0, 40}})
                              .Add<ParticleSystem>(ParticleSettings{.Pictures = {"note_1", "note_2"},
                                                                    .Rate = 1.6F,
                                                                    .Life = {1.6F, 2.2F},
                                                                    .Speed = {90, 130},
                                                                    .Direction = {10, 170},
                                                                    .Size = {38, 56},
                                                                    .Area = {200, 120},
                                                                    .PlaysOnEnable = true});
    // Has no PlaysOnEnable, as interruptNotes() starts it.
    view.SpitParticles = &AddObject(root, {SPEAKER})
                              .Add<ParticleSystem>(ParticleSettings{.Pictures = {"note_1", "note_2"},
                                                                    .Burst = 4,
                                                                    .Rate = 22,
                                                                    .Duration = 0.5F,
                                                                    .Life = {0.9F, 1.2F},
                                                                    .Speed = {500, 850},
                                                                    .Direction = {30, 70},
                                                                    .Size = {44, 66},
                                                                    .Spin = {-240, 240},
                                                                    .Gravity = 1100});
    view.SneezeParticles = &AddConfetti(root, {{0, 50}});
    view.SneezeParticles->Object().Zoomed(0.55F);
}

}  // namespace

void BuildJukebox(GameView& view) {
    GameObject& root = AddObject(*view.BGGO, {Board::JUKEBOX, JUKEBOX_SIZE, "Jukebox"}).Hidden();
    root.AppearsSoon = true;
    root.Add<Button>().OnClick.Add(view, &GameView::OnJukeBoxPressed);

    GameObject& body = AddImage(root, {{}, JUKEBOX_SIZE, {}, Anchors::BOTTOM}, "jukebox").Object();
    // Pivoted at the foot, so that it squashes down to the floor and not towards its middle.
    body.Pivoted(Anchors::BOTTOM);
    GameObject& lights = AddImage(body, {}, "jukebox_lights").Object();
    lights.Add<Animator>()
        .Add("Blink")
        .Keys(lights, Channel::Alpha, {{0, 1}, {0.5F, 0.15F}, {1, 1}})
        .Looping();

    auto& jukebox = root.Add<JukeBoxAnimationsView>();
    jukebox.Motion = &body.Add<Animator>();
    addDances(*jukebox.Motion, body, AddPuff(root, {{0, -120}, {160, 20}}));
    addTricks(*jukebox.Motion, body);
    addNotes(jukebox, root);

    // LongTermBonusCounterView asks this object whether the jukebox is in the room.
    view.JukeboxGO = &root;
    view.Jukebox = &jukebox;
}
