#include "engine/widgets/scroll_view.h"

#include "engine/scene/game_object.h"
#include "engine/widgets/layout.h"

namespace {

constexpr float FRICTION = 4;        // these three are rates of decay, per second
constexpr float EDGE_FRICTION = 30;  // of speed past an end
constexpr float SPRING = 12;         // of the distance past an end
constexpr float EDGE_DRAG = 0.35F;
constexpr float WHEEL_SPEED = 1100;

// Where `item` lies in units from the top left corner of `view`, y down, however `view` is scaled.
Placement placeWithin(const GameObject& item, const GameObject& view) {
    if (&item != &view && item.Parent()) return item.PlaceIn(placeWithin(*item.Parent(), view));
    return {{{0, -view.Size().Y}, {view.Size().X, 0}}, {.AxisY = {0, -1}}};
}

}  // namespace

void ScrollView::OnCreate() {
    DragTarget::OnCreate();
    Object().ClipsChildren = true;
    const Vec2 start = _axis == Axis::Horizontal ? Anchors::LEFT : Anchors::TOP;
    _content = &Object().AddChild("Content").Anchored(start).Pivoted(start);
}

void ScrollView::SetOffset(float offset) {
    measureContent();
    _offset = _lastOffset = std::clamp(offset, 0.F, std::max(slack(), 0.F));
    _velocity = 0;
    _dragging = false;
    placeContent();
}

void ScrollView::Reveal(const GameObject& item) {
    SetOffset(_offset);
    const Rect wanted = placeWithin(item, Object()).OnScreen();
    const float before = std::min(along(wanted.Min), 0.F);
    const float after = std::max(along(wanted.Max - Object().Size()), 0.F);
    SetOffset(_offset + before + after);
}

void ScrollView::OnDrag(Vec2 screenDelta) {
    _dragging = true;
    const bool pastEnd = _offset < 0 || _offset > slack();
    _offset -= along(screenDelta) * unitsPerPixel() * (pastEnd ? EDGE_DRAG : 1);
}

void ScrollView::OnWheel(float steps) {
    _velocity -= steps * WHEEL_SPEED;
}

void ScrollView::OnUpdate(float deltaTime) {
    measureContent();
    if (!_dragging) {
        coast(deltaTime);
    } else if (deltaTime > 0) {
        _velocity = Lerp(_velocity, (_offset - _lastOffset) / deltaTime, 0.4F);
    }
    _lastOffset = _offset;
    placeContent();
}

void ScrollView::coast(float deltaTime) {
    _offset += _velocity * deltaTime;
    const float inside = std::clamp(_offset, 0.F, std::max(slack(), 0.F));
    _velocity *= std::exp(-(inside == _offset ? FRICTION : EDGE_FRICTION) * deltaTime);
    _offset = Lerp(inside, _offset, std::exp(-SPRING * deltaTime));
    if (std::abs(_velocity) < 1) _velocity = 0;
}

// Layouts run at the end of the frame, too late for placing content that has just been filled.
void ScrollView::measureContent() {
    if (auto* layout = _content->Get<Layout>()) layout->Arrange();
}

float ScrollView::slack() const {
    return along(_content->Size() - Object().Size());
}

float ScrollView::unitsPerPixel() const {
    const float pixels = along(Object().ScreenRect().Size());
    return pixels > 0 ? along(Object().Size()) / pixels : 0;
}

void ScrollView::placeContent() {
    const float centring = std::max(-slack(), 0.F) / 2;
    _content->Position = _axis == Axis::Horizontal ? Vec2{centring - _offset, 0} : Vec2{0, _offset};
}
