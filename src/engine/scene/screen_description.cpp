/*
 * Walks the object tree depth first and reports what can be seen and touched. `visitScreen` starts
 * `visitVisible` at the stage's root, and each visited object comes with the part of its rectangle
 * that is left after clipping. Both public functions filter that walk and hand their hits to
 * `describe`, which also tests the touch. Parents come before their children and siblings in list
 * order, so a later hit counts as further in front.
 */
#include "engine/scene/screen_description.h"

#include "engine/engine.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text.h"

namespace {

template <class Visit>
void visitVisible(GameObject& object, const Placement& parent, Rect clip, const Visit& visit) {
    if (!object.IsActive() || object.Alpha * object.Pose.Alpha <= 0) return;
    const Placement place = object.PlaceIn(parent);
    if (place.ToScreen.IsFlat()) return;

    // An object without a size of its own counts as in view where its pivot is.
    const Rect area = place.OnScreen().Intersection(clip);
    if (place.Box.IsEmpty() ? area.Width() >= 0 && area.Height() >= 0 : !area.IsEmpty()) visit(object, area);
    // `clip` is a copy, so narrowing it binds this object's descendants but not its siblings.
    if (object.ClipsChildren) clip = area;
    for (const auto& child : object.GetChildren()) visitVisible(*child, place, clip, visit);
}

template <class Visit>
void visitScreen(const Visit& visit) {
    Stage& stage = Engine::Get().Tree();
    visitVisible(stage.Root(), stage.Screen(), stage.Screen().OnScreen(), visit);
}

// A pointer target goes before a collider: the collider counts only where no pointer target lies
// at the point.
bool isTappable(const GameObject& object, Vec2 point) {
    if (const PointerTarget* target = object.GetPointerTarget()) {
        return target->TakesTaps() && PointerTarget::At(point) == target;
    }
    const auto* collider = object.Get<Collider>();
    return collider && !PointerTarget::At(point) && Engine::Get().Camera().Pick(point) == collider;
}

ScreenObject describe(GameObject& object, const Rect& area) {
    ScreenObject described{&object, object.Name, area, isTappable(object, area.Centre())};
    if (auto* text = dynamic_cast<Text*>(object.GetGraphic())) {
        described.Text = text->Value();
        described.Overflows = text->Overflows();
    }
    return described;
}

bool matchesPath(const GameObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name == path;
    if (object.Name != path.substr(slash + 1)) return false;
    // Levels may be skipped, so the rest of the path is tried on one ancestor after another:
    // "Menu/Close" matches a Close in a Panel in a Menu, since Panel fails and Menu is tried next.
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
        if (matchesPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

std::vector<ScreenObject> DescribeScreen() {
    std::vector<ScreenObject> objects;
    visitScreen([&objects](GameObject& object, const Rect& area) {
        if (!object.Name.empty() || object.Get<Text>()) objects.push_back(describe(object, area));
    });
    return objects;
}

std::optional<ScreenObject> FindVisible(std::string_view path) {
    std::optional<ScreenObject> best;
    visitScreen([&](GameObject& object, const Rect& area) {
        if (!matchesPath(object, path)) return;
        ScreenObject found = describe(object, area);
        // A later hit wins unless it would replace a tappable one with an untappable one.
        if (!best || found.Tappable || !best->Tappable) best = std::move(found);
    });
    return best;
}
