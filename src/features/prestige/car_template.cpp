/*
 * Assembles the car from a root, a body with nine hidden passengers, two wheels and particle
 * systems, and writes its motion as a chain of animator states. ShowUp leads to Idle, which loops
 * until the Board trigger opens the way through Open to the looping Boarding; Exit has to be
 * played from outside. Passengers have animators of their own, so each boards at its own moment.
 * The callbacks hold references into the scene, so the parts have to live as long as the animator.
 */
#include "core/model/game_rules.h"
#include "features/prestige/car_view.h"
#include "shell/kit/effects.h"
#include "shell/main_view/main_screen.h"

namespace {

// It is drawn at the size it grows to for the prestige, and waits smaller so as to hide nothing.
constexpr float CAR_ZOOM = 0.88F;
constexpr float WAITING_SCALE = 0.68F;
// Used on both sides: the car comes from -2600 and leaves towards +2600.
constexpr float OFFSTAGE = 2600;

// These two are the moments of the arrival's sound.
constexpr float HORN_TIME = 1.05F;
constexpr float ARRIVAL_SECONDS = 2.2F;

// Measured from the ground under its middle.
struct Limousine {
    // Root carries the whole car along and scales it, while Body tilts and bounces alone, so the
    // wheels stay on the ground.
    GameObject& Root;
    GameObject& Body;
    GameObject& RearWheel;
    GameObject& FrontWheel;
    ParticleSystem& Exhaust;
    ParticleSystem& Hearts;
};

// Each springs up through the roof when it is activated, and then bounces for joy.
Image& addPassenger(GameObject& body, int seat) {
    constexpr float SEATS[GameRules::NumSlots] = {-160, 50, -265, 150, -55, -212, 100, -108, -2};
    // Seats 0 to 4 form the lower front row, the other four stand 60 higher behind them.
    const bool isInFront = seat < 5;
    Image& passenger =
        AddImage(body, {{SEATS[seat], isInFront ? 305.F : 365.F}, {160, 160}, "Passenger"}, {});
    GameObject& figure = passenger.Object().Hidden();

    // The beat grows from 0.5 seconds for seat 0 to 0.82 for seat 8, so the passengers don't hop
    // in step.
    const float beat = 0.5F + 0.04F * static_cast<float>(seat);
    auto& animator = figure.Add<Animator>();
    PopIn(animator.Add("Board"), figure)
        .Keys(figure, Channel::Y, {{0, -90}, {0.25F, 70, Ease::OutQuad}, {0.5F, 0, Ease::InQuad}})
        .Then("Cheer");
    // Two hops go with one sway to the side and back. Both tracks end on their first value after
    // two beats, so the loop has no jump.
    animator.Add("Cheer")
        .Keys(figure, Channel::Y, {{0, 0}, {beat / 2, 14}, {beat, 0}, {beat * 1.5F, 14}, {beat * 2, 0}})
        .Keys(figure, Channel::Rotation, {{0, -6}, {beat, 6}, {beat * 2, -6}})
        .Looping();
    return passenger;
}

ParticleSystem& addExhaust(GameObject& root) {
    return AddObject(root, {{-440, 70}})
        .Add<ParticleSystem>(ParticleSettings{.Pictures = {"puff"},
                                              .Burst = 4,
                                              .Rate = 26,
                                              .Duration = 1.2F,
                                              .Speed = {250, 800},
                                              .Direction = {150, 185},
                                              .Size = {60, 120},
                                              .Spin = {-90, 90},
                                              .Drag = 2,
                                              .EndScale = 1.6F});
}

ParticleSystem& addHeartFountain(GameObject& root) {
    return AddObject(root, {{-60, 290}})
        .Add<ParticleSystem>(ParticleSettings{.Pictures = {"heart", "heart", "sparkle"},
                                              .Burst = 6,
                                              .Rate = 5,
                                              .Life = {1, 1.6F},
                                              .Speed = {120, 300},
                                              .Direction = {50, 130},
                                              .Size = {40, 76},
                                              .Area = {640, 40}});
}

Limousine addLimousine(CarView& view) {
    GameObject& root = view.Object();
    AddImage(root, {{0, 4}, {1050, 90}}, "glow", Palette::INK.WithAlpha(0.55F)).KeepsProportions = false;
    ParticleSystem& exhaust = addExhaust(root);
    ParticleSystem& hearts = addHeartFountain(root);

    GameObject& body = root.AddChild();
    view.Passengers.resize(GameRules::NumSlots);
    // Built from the back to the front: the rear row, the front row, and then the car's picture,
    // which covers the passengers' lower parts. The index remains the slot's, whatever the order
    // of building.
    for (int seat = GameRules::NumSlots - 1; seat >= 0; --seat)
        view.Passengers[seat] = &addPassenger(body, seat);
    AddImage(body, {{0, 165}, {}, "Limousine"}, "car");
    return {root,
            body,
            AddImage(root, {{-260, 67}}, "car_wheel").Object(),
            AddImage(root, {{270, 67}}, "car_wheel").Object(),
            exhaust,
            hearts};
}

Animation& drive(Animation& state, const Limousine& car, std::vector<Keyframe> positions) {
    constexpr float DEGREES_PER_UNIT = -0.8F;
    state.Keys(car.Root, Channel::X, positions);
    for (Keyframe& key : positions) key.Value *= DEGREES_PER_UNIT;
    return state.Keys(car.RearWheel, Channel::Rotation, positions)
        .Keys(car.FrontWheel, Channel::Rotation, positions);
}

void addArrival(Animator& animator, const Limousine& car) {
    // The single Scale key puts the car back to its waiting size, which Open had raised to 1 and
    // Exit leaves alone. The body tilts as the car brakes, then stretches twice from HORN_TIME on.
    // Its last key is at 1.65, but the state lasts until 2.2 before Idle takes over.
    drive(animator.Add("ShowUp"), car, {{0, -OFFSTAGE}, {HORN_TIME, 0, Ease::OutCubic}})
        .Keys(car.Root, Channel::Scale, {{0, WAITING_SCALE}})
        .Keys(car.Body, Channel::Rotation, {{0.4F, 1.5F}, {0.85F, -2.5F}, {HORN_TIME + 0.1F, 0}})
        .Keys(car.Body, Channel::ScaleY,
              {{HORN_TIME, 1}, {1.15F, 1.12F}, {1.28F, 0.97F}, {1.4F, 1.12F}, {1.65F, 1}})
        .At(0, [car] { car.Exhaust.Play(); })
        .Lasting(ARRIVAL_SECONDS)
        .Then("Idle");
    animator.Add("Idle")
        .Keys(car.Root, Channel::Scale, {{0, WAITING_SCALE}})
        .Keys(car.Body, Channel::Y, {{0, 0}, {0.7F, 5}, {1.4F, 0}})
        .Looping()
        .On("Board", "Open");
}

void addBoarding(Animator& animator, const Limousine& car) {
    animator.Add("Open")
        .Keys(car.Root, Channel::Scale, {{0, WAITING_SCALE}, {0.5F, 1, Ease::OutBack}})
        .At(0.2F, [car] { car.Hearts.Play(); })
        .Then("Boarding");
    // A quick shake of the body that has no way out of its own; it goes on until Exit is played.
    animator.Add("Boarding").Keys(car.Body, Channel::Y, {{0, 0}, {0.12F, 5}, {0.24F, 0}}).Looping();
}

// It takes a run-up, rears, and is off in a cloud of confetti.
void addDeparture(Animator& animator, const Limousine& car, ParticleSystem& confetti) {
    constexpr float OFF = 0.45F;
    constexpr float GONE = CarView::DEPARTURE_SECONDS;
    // The car backs up 130 units in the first 0.45 seconds, which turns the wheels by 104 degrees,
    // and then speeds up until it is offstage at 1.5. The exhaust starts at 0.25, before the car
    // shoots forward, and the confetti bursts both at the start and at the turn.
    drive(animator.Add("Exit"), car, {{0, 0}, {OFF, -130}, {GONE, OFFSTAGE, Ease::InQuad}})
        .Keys(car.Body, Channel::Rotation, {{0, 0}, {OFF, -2}, {OFF + 0.25F, 5}, {GONE, 2}})
        .Keys(car.Body, Channel::ScaleX, {{0, 1}, {OFF, 0.94F}, {1, 1.05F}})
        .At(0, [&confetti] { confetti.Play(); })
        .At(OFF - 0.2F, [car] { car.Exhaust.Play(); })
        .At(OFF, [&confetti] { confetti.Play(); });
}

}  // namespace

CarView& BuildCar(GameObject& room) {
    auto& view = AddObject(room, {Board::CAR, {}, "Car"}).Zoomed(CAR_ZOOM).Hidden().Add<CarView>();
    // The functions below dereference Motion, so it has to be set before them.
    view.Motion = &view.Object().Add<Animator>();
    const Limousine car = addLimousine(view);
    addArrival(*view.Motion, car);
    addBoarding(*view.Motion, car);
    // The confetti belongs to the room and not to the car, so it stays behind when the car drives
    // off.
    addDeparture(*view.Motion, car, AddConfetti(room, {Board::CAR, {700, 100}}));
    return view;
}
