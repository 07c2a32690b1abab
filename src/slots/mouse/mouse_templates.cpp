/*
 * Builds the two mice, their runs across the room and the popup for the quick one's reward.
 * addCritter makes the body and stores its collider and animator in the critter; addRun then
 * writes paths onto that animator, so it has to come second. The run moves the body while a
 * separate animator bobs the picture inside it, and the two motions add up. MouseView later picks
 * runs by the names collected here.
 */
#include "slots/mouse/mouse_templates.h"

#include "engine/scene/camera.h"
#include "engine/scene/templates.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/popup_frame.h"
#include "slots/mouse/mouse_reward_popup_view.h"
#include "slots/mouse/mouse_view.h"

namespace {

// Beyond the edge of the widest screen, and the two lanes: between the rows of slots and in front of them.
constexpr float OUTSIDE = 1600;
constexpr float MIDDLE_LANE = -345;
constexpr float FRONT_LANE = -680;

// Larger than the picture, since the target is moving.
constexpr Vec2 CATCH_SIZE{270, 210};

// One stop on a run. Two in a row with the same place make the mouse pause for the time between
// them.
struct Waypoint {
    float Time;
    Vec2 Place;
};

// Must be given the picture, not the body: the runs key Y and ScaleX on the body, and the two
// would clash on one object. The first and last keys match, so the loop is seamless.
void makeScurry(GameObject& figure, float stride) {
    figure.Add<Animator>()
        .Add("Scurry")
        .Keys(figure, Channel::Y, {{0, 0}, {stride / 2, 12, Ease::OutQuad}, {stride, 0, Ease::InQuad}})
        .Keys(figure, Channel::Rotation, {{0, 4}, {stride / 2, -3}, {stride, 4}})
        .Keys(figure, Channel::ScaleX, {{0, 0.95F}, {stride / 2, 1.06F}, {stride, 0.95F}})
        .Looping();
}

GameObject& addCritter(GameObject& parent, MouseView::Critter& critter, std::string_view name,
                       std::string_view picture, float stride) {
    // Hidden from the start; MouseView shows it when a run begins.
    GameObject& body = AddObject(parent, {{}, CATCH_SIZE, name}).Hidden();
    critter.Body = &body.Add<Collider>(Collider::Shape::Round);
    critter.Motion = &body.Add<Animator>();
    // A child of the body and not of the picture, so the shadow stays on the floor while the
    // picture hops.
    AddImage(body, {{10, -56}, {190, 50}}, "glow", Palette::INK.WithAlpha(0.5F)).KeepsProportions = false;
    makeScurry(AddImage(body, {{}, {}, "Picture"}, picture).Object(), stride);
    return body;
}

// The mouse darts from point to point, and always looks where it is going.
void addRun(MouseView::Critter& critter, const std::vector<Waypoint>& path) {
    std::vector<Keyframe> x;
    std::vector<Keyframe> y;
    std::vector<Keyframe> facing;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto& [time, place] = path[i];
        x.push_back({time, place.X});
        y.push_back({time, place.Y});
        // The last waypoint has nothing ahead and a pause has no distance, so neither gets a key
        // and the mouse keeps its last facing. In a run through X 1600, -170, -170 and 510, the
        // keys are -1 at the first point and 1 at the third, where it turns.
        const float ahead = i + 1 < path.size() ? path[i + 1].Place.X - place.X : 0;
        // Stepped, so that the mouse flips at once instead of shrinking through zero width.
        if (ahead != 0) facing.push_back({time, ahead > 0 ? 1.F : -1.F, Ease::Step});
    }
    GameObject& body = critter.Body->Object();
    // The first run becomes "Movement 1", the next "Movement 2". The animator's state takes the
    // same string, since MouseView plays a run by the name stored in this list.
    critter.Runs.push_back("Movement " + std::to_string(critter.Runs.size() + 1));
    critter.Motion->Add(critter.Runs.back())
        .Keys(body, Channel::X, x)
        .Keys(body, Channel::Y, y)
        .Keys(body, Channel::ScaleX, facing);
}

void addMouse(GameObject& parent, MouseView::Critter& mouse) {
    addCritter(parent, mouse, "Mouse", "mouse", 0.24F);
    // Each run starts and ends at OUTSIDE, so the mouse is neither shown nor hidden in plain view.
    // This one crosses the middle lane in 8 seconds with two pauses of 0.6.
    addRun(mouse, {{0, {-OUTSIDE, MIDDLE_LANE}},
                   {2.4F, {-510, MIDDLE_LANE}},
                   {3, {-510, MIDDLE_LANE}},
                   {4.8F, {170, MIDDLE_LANE}},
                   {5.4F, {170, MIDDLE_LANE}},
                   {8, {OUTSIDE, MIDDLE_LANE}}});
    addRun(mouse, {{0, {OUTSIDE, FRONT_LANE}},
                   {3, {170, FRONT_LANE}},
                   {3.8F, {170, FRONT_LANE}},
                   {5.5F, {-510, FRONT_LANE}},
                   {7.5F, {-OUTSIDE, FRONT_LANE}}});
    // Comes in from the right, pauses, then turns back and leaves on the same side by the front
    // lane.
    addRun(mouse, {{0, {OUTSIDE, MIDDLE_LANE}},
                   {3.2F, {-170, MIDDLE_LANE}},
                   {4, {-170, MIDDLE_LANE}},
                   {5.6F, {510, FRONT_LANE}},
                   {6.1F, {510, FRONT_LANE}},
                   {8, {OUTSIDE, FRONT_LANE}}});
}

void addQuickMouse(GameObject& parent, MouseView::Critter& mouse) {
    // The twinkles hang on the body, so they travel with the mouse and vanish with it. The shorter
    // stride makes its steps quicker than the other's 0.24.
    AddTwinkles(addCritter(parent, mouse, "QuickMouse", "quick_mouse", 0.15F), {{-50, 10}, {220, 130}});
    addRun(mouse, {{0, {-OUTSIDE, FRONT_LANE}},
                   {1.4F, {-510, FRONT_LANE}},
                   {2.5F, {170, MIDDLE_LANE}},
                   {3, {170, MIDDLE_LANE}},
                   {4.6F, {OUTSIDE, MIDDLE_LANE}}});
    // Turns twice: at -170 it heads back right, and after the pause at 510 it runs off to the
    // left.
    addRun(mouse, {{0, {OUTSIDE, MIDDLE_LANE}},
                   {1.8F, {-170, MIDDLE_LANE}},
                   {2.8F, {510, FRONT_LANE}},
                   {3.2F, {510, FRONT_LANE}},
                   {5.2F, {-OUTSIDE, FRONT_LANE}}});
}

void buildMouseRewardPopup(GameObject& root) {
    auto& view = BuildPopup<MouseRewardPopupView>(root, {.Title = "Mouse.Title",
                                                         .Picture = "mouse_gift",
                                                         .Message = "Mouse.Text",
                                                         .Submit = "Mouse.Button",
                                                         .SubmitIcon = "video",
                                                         .Size = {1500, 800},
                                                         .Parts = PopupDesign::Arrangement::PictureLeft});
    view.Message->Object().At(257, 180).Sized(840, 220);
    GameObject& hollow = AddPlate(*view.Panel, {{257, -50}, {620, 180}}, INSET_PLATE).Object();
    // The coin is a stand-by picture; ShowMessage sets the real icon and amount through the two
    // pointers stored below.
    const Amount reward = AddAmount(hollow, {{}, {560, 130}, "Reward"}, "coin", TextStyles::FIGURE.Sized(80));
    AddTwinkles(hollow, {{}, {600, 170}});
    view.RewardImg = &reward.Icon;
    view.RewardTxt = &reward.Value;
}

}  // namespace

void BuildMice(GameView& view) {
    GameObject& root = view.ForegroundGO->AddChild();
    auto& mice = root.Add<MouseView>();
    addMouse(root, mice.Mouse);
    addQuickMouse(root, mice.QuickMouse);
    // The puff belongs to the root and not to a mouse, because it plays after the caught mouse has
    // been hidden.
    mice.PuffParticles = &AddPuff(root, {});
}

void RegisterMouseTemplates(Templates& templates) {
    templates.Register("MouseRewardPopup", buildMouseRewardPopup);
}
