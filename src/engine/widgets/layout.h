#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/widgets/text.h"

// Places its object's active children in a row, a column or a grid at the end of every frame, each by its
// own size. An object that was given no size takes that of its content.
class Layout : public Component {
public:
    struct Rules {
        int Columns = 0;  // 0: as many as there are children
        Vec2 Spacing;
        Vec2 Padding;
        Align Horizontal = Align::Centre;
        Align Vertical = Align::Centre;
    };

    static Rules Row(float spacing, Align align = Align::Centre) { return {0, {spacing, 0}, {}, align}; }
    static Rules Column(float spacing) { return {1, {0, spacing}}; }
    static Rules Grid(int columns, Vec2 spacing) { return {columns, spacing}; }

    explicit Layout(const Rules& rules) : _rules(rules) {}

    // For whoever needs the places before the frame has ended.
    void Arrange();

protected:
    void OnCreate() override { _fitsContent = !Object().HasSize(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Line {
        std::size_t End;
        Vec2 Size;
    };

    void gatherLines();
    Vec2 contentSize() const;
    void placeLine(std::size_t begin, const Line& line, float top, float width);

    Rules _rules;
    bool _fitsContent = false;
    std::vector<GameObject*> _items;
    std::vector<Line> _lines;
};

// The layouts that are enabled.
class Layouts {
public:
    void Add(Layout& layout) { _layouts.push_back(&layout); }
    void Remove(Layout& layout) { std::erase(_layouts, &layout); }
    void Arrange();

private:
    std::vector<Layout*> _layouts;
};
