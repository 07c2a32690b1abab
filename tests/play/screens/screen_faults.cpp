/*
 * Walks the scene tree once into a flat list of pieces, then judges each piece alone and against
 * those listed before it. The list is in drawing order, parents before children, so of two pieces
 * the later one is in front; the overlap rules depend on that. The pieces point into the live
 * tree, which must not change until the search is over.
 */
#include "play/screens/screen_faults.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/engine.h"
#include "engine/graphics/fonts.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text.h"
#include "shell/kit/buttons.h"

namespace {

// Neither texts nor buttons, but nothing may cover them either.
constexpr std::string_view PROPS[] = {"Clock", "Limousine", "ObjectHint", "Challenge", "Toast"};

// What is meant to lie over what.
constexpr std::pair<std::string_view, std::string_view> LAYERED[] = {{"IdleIncomeSpeed", "SoftCurrency"},
                                                                     {"Multiplier", "Jukebox"},
                                                                     {"EditModeHint", "Car"},
                                                                     {"Challenge", "ItemList"}};

// Notices that lie over the whole room, which goes on beneath them.
constexpr std::string_view OVER_THE_ROOM[] = {"SaveTrouble"};

// Touch areas and line boxes are a little larger than what is drawn in them.
constexpr float GRAZE_UNITS = 8;

// Words is null unless the object draws a text. Area is the ink of a text or the whole box of
// anything else, on the screen, and List is null where nothing but the screen clips the piece.
struct Piece {
    const GameObject* Object;
    Text* Words;
    bool IsButton;
    Rect Area;
    const GameObject* List;  // that clips it
    Rect Shown;              // the part of `Area` that the list leaves
};

class PieceCollector {
public:
    PieceCollector() {
        Stage& stage = Engine::Get().Tree();
        // Screen has its value by now, since member initializers run before this body. It serves
        // as the first clip, so Shown is at most what the screen holds.
        visit(stage.Root(), stage.Screen(), nullptr, Screen);
    }

    Rect Screen = Engine::Get().Tree().Screen().OnScreen();
    std::vector<Piece> Pieces;

private:
    void visit(GameObject& object, const Placement& parent, const GameObject* list, Rect clip) {
        if (!object.IsActive() || object.Alpha * object.Pose.Alpha <= 0) return;
        if (object.PlaceIn(parent).ToScreen.IsFlat()) return;

        // A button that wiggles for attention is measured at rest.
        const Pose pose = object.Pose;
        // A pose with an offset is kept, so a button on its way somewhere is measured where it is.
        // The pose is put back right after measuring, but the children are placed from the resting
        // position too.
        if (object.GetPointerTarget() && pose.Offset == Vec2{}) object.Pose = {};
        const Placement place = object.PlaceIn(parent);
        object.Pose = pose;

        // The object is added before its own clipping takes effect: a list is cut by what
        // surrounds it, its children by the list as well.
        add(object, place, list, clip);
        if (object.ClipsChildren) {
            list = &object;
            clip = clip.Intersection(place.OnScreen());
        }
        for (const auto& child : object.GetChildren()) visit(*child, place, list, clip);
    }

    void add(const GameObject& object, const Placement& place, const GameObject* list, const Rect& clip) {
        const PointerTarget* target = object.GetPointerTarget();
        // A touch target as high as the screen is a backdrop, and what was collected so far lies
        // behind it and is dropped. The 1 allows for rounding: on a screen 900 high, a target of
        // 899.5 counts.
        if (target && place.OnScreen().Height() > Screen.Height() - 1) return Pieces.clear();

        auto* text = dynamic_cast<Text*>(object.GetGraphic());
        const bool isButton = dynamic_cast<const Button*>(target) != nullptr;
        if (text ? text->Value().empty() : !isButton && std::ranges::count(PROPS, object.Name) == 0) return;
        const Rect area = text ? place.ToScreen.Bounds(text->InkBox()) : place.OnScreen();
        Pieces.push_back({&object, text, isButton, area, list, area.Intersection(clip)});
    }
};

std::string called(const Piece& piece) {
    std::string path;
    // The loop stops short of the root and its direct child, so Buy in Shop in Main under the root
    // is called "Shop/Buy".
    for (const GameObject* object = piece.Object; object->Parent()->Parent(); object = object->Parent()) {
        if (!object->Name.empty())
            path = path.empty() ? object->Name : fmt::format("{}/{}", object->Name, path);
    }
    return piece.Words ? fmt::format("{} \"{}\"", path, piece.Words->Value()) : path;
}

// No sentence has a capital straight after a full stop, as every key has.
bool showsKeyOrPlaceholder(std::string_view text) {
    // "Tutorial.CallLimousine" is caught by ".C", while "3.5" and "Done. Next" pass. The
    // parameters are unsigned because isupper is undefined for negative values.
    const auto joinsKey = [](unsigned char left, unsigned char right) {
        return left == '.' && std::isupper(right) != 0;
    };
    return text.find_first_of("<>_") != std::string_view::npos ||
           std::ranges::adjacent_find(text, joinsKey) != text.end();
}

bool lacksGlyph(std::string_view text) {
    std::u32string characters;
    DecodeUtf8(text, characters);
    return std::ranges::any_of(characters, [](char32_t character) {
        return character != '\n' && !Engine::Get().Fonts().CanShow(character);
    });
}

// The first fault found is the one reported, and null means none. Keys come first, so a raw key
// that is also too long for its box is reported as a key.
const char* faultOf(const Piece& piece) {
    if (piece.Words && showsKeyOrPlaceholder(piece.Words->Value())) return "shows a key or a placeholder";
    if (piece.Words && lacksGlyph(piece.Words->Value())) return "lacks a glyph";
    if (piece.Words && piece.Words->Overflows()) return "overflows";
    // A piece in a list may be scrolled out of view; any other must lie wholly on the screen, so
    // that clipping leaves its Area unchanged.
    if (!piece.List && piece.Shown != piece.Area) return "lies off screen";
    const Vec2 size = piece.Object->Size();
    return piece.IsButton && std::min(size.X, size.Y) < MIN_TOUCH_SIZE ? "is too small to tap" : nullptr;
}

bool isPartOf(const Piece& piece, std::string_view name) {
    const GameObject* object = piece.Object;
    while (object && object->Name != name) object = object->Parent();
    return object != nullptr;
}

bool isMeantToCover(const Piece& back, const Piece& front) {
    return front.Object->IsWithin(*back.Object) ||
           std::ranges::any_of(OVER_THE_ROOM, [&](std::string_view name) { return isPartOf(front, name); }) ||
           std::ranges::any_of(LAYERED, [&](const auto& names) {
               // The pairs have a direction: Multiplier may lie over Jukebox, but Jukebox over
               // Multiplier is still a fault.
               return isPartOf(front, names.first) && isPartOf(back, names.second);
           });
}

bool overlap(const Piece& back, const Piece& front, float graze) {
    // Pieces of one list scroll together, so they are compared whole, even out of view. Otherwise
    // only the visible parts can collide. The shared part must exceed the graze both ways: with a
    // graze of 8, 30 by 5 passes.
    const Rect shared =
        back.List == front.List ? back.Area.Intersection(front.Area) : back.Shown.Intersection(front.Shown);
    return shared.Width() > graze && shared.Height() > graze && !isMeantToCover(back, front);
}

}  // namespace

std::vector<std::string> FindScreenFaults() {
    const PieceCollector collected;
    const std::vector<Piece>& pieces = collected.Pieces;
    const float graze = GRAZE_UNITS * collected.Screen.Width() / Stage::CANVAS_WIDTH;

    std::vector<std::string> faults;
    for (auto front = pieces.begin(); front != pieces.end(); ++front) {
        if (const char* fault = faultOf(*front))
            faults.push_back(fmt::format("{} {}", called(*front), fault));
        // Stopping at front compares each pair once, with the earlier piece as the back.
        for (auto back = pieces.begin(); back != front; ++back) {
            if (overlap(*back, *front, graze))
                faults.push_back(fmt::format("{} overlaps {}", called(*front), called(*back)));
        }
    }
    return faults;
}
