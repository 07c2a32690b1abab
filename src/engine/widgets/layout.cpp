/*
 * Arranges children in two passes. `gatherLines` sizes them and sorts them into lines, then
 * `placeLine` positions each line from the top down, in units from the centre of the object.
 * `Layouts` holds the enabled layouts and arranges them in the order in which they were added.
 */
#include "engine/widgets/layout.h"

#include "engine/engine.h"

namespace {

Vec2 footprint(const GameObject& item) {
    return item.Size() * item.Zoom;
}

float startWithin(float room, float used, Align align) {
    // With 300 of room and 100 used, the three cases start at -150, -50 and 50.
    return align == Align::Start ? -room / 2 : align == Align::Centre ? -used / 2 : room / 2 - used;
}

void sizeToContent(GameObject& item) {
    if (Graphic* graphic = item.GetGraphic()) graphic->FitWidth();
    if (item.GetChildren().empty()) return;
    // A nested layout may resize its object, so it has to run before the child is measured.
    if (auto* nested = item.Get<Layout>()) nested->Arrange();
}

}  // namespace

void Layout::Arrange() {
    gatherLines();
    const Vec2 content = contentSize();
    if (_fitsContent) Object().Sized(content + _rules.Padding * 2);

    const Vec2 room = Object().Size() - _rules.Padding * 2;
    // Negated because y points up while lines run downwards.
    float top = -startWithin(room.Y, content.Y, _rules.Vertical);
    std::size_t begin = 0;
    for (const Line& line : _lines) {
        placeLine(begin, line, top, room.X);
        top -= line.Size.Y + _rules.Spacing.Y;
        begin = line.End;
    }
}

void Layout::gatherLines() {
    _items.clear();
    _lines.clear();
    for (const auto& child : Object().GetChildren()) {
        if (!child->IsActive()) continue;
        sizeToContent(*child);
        const bool wraps = _rules.Columns > 0 && _items.size() % _rules.Columns == 0;
        // Starts one spacing short, as every item adds a spacing before itself: two items of 50
        // with a spacing of 10 give -10 + 60 + 60 = 110.
        if (_lines.empty() || wraps) _lines.push_back({0, {-_rules.Spacing.X, 0}});
        _items.push_back(child.get());

        const Vec2 size = footprint(*child);
        Line& line = _lines.back();
        line = {_items.size(), {line.Size.X + _rules.Spacing.X + size.X, std::max(line.Size.Y, size.Y)}};
    }
}

Vec2 Layout::contentSize() const {
    // The same trick between lines; with no lines the height is plainly 0.
    Vec2 size{0, _lines.empty() ? 0 : -_rules.Spacing.Y};
    for (const Line& line : _lines)
        size = {std::max(size.X, line.Size.X), size.Y + line.Size.Y + _rules.Spacing.Y};
    return size;
}

void Layout::placeLine(std::size_t begin, const Line& line, float top, float width) {
    float left = startWithin(width, line.Size.X, _rules.Horizontal);
    for (std::size_t i = begin; i < line.End; ++i) {
        GameObject& item = *_items[i];
        const Vec2 size = footprint(item);
        const Vec2 centre{left + size.X / 2, top - line.Size.Y / 2};
        item.Anchor = Anchors::CENTRE;
        // `Position` places the pivot, so an item whose pivot is off centre is shifted by that
        // distance.
        item.Position = centre + (item.Pivot - Anchors::CENTRE) * size;
        left += size.X + _rules.Spacing.X;
    }
}

void Layout::OnEnable() {
    Engine::Get().Layouts().Add(*this);
}

void Layout::OnDisable() {
    Engine::Get().Layouts().Remove(*this);
}

void Layouts::Arrange() {
    for (Layout* layout : _layouts) layout->Arrange();
}
