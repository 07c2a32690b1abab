#include "shell/main_view/room.h"

#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "shell/kit/elements.h"
#include "shell/main_view/screen_fit.h"

namespace {

// The tiles are a little wider than their pitch, so that no seam shows.
constexpr float TILE_PITCH = 1680;
constexpr float WALL_Y = 558;
constexpr float FLOOR_TILE_Y = -498;
constexpr float TILED_HEIGHT = 1056;  // above and below the middle
constexpr float ENDLESS = 12000;

// What the side buttons and the dashboard take of the screen's edge.
constexpr Vec2 HUD_MARGIN{176, 120};

struct Furnishing {
    std::string_view Picture;
    Vec2 At;
    float Zoom = 1;
};

constexpr Furnishing FIXTURES[] = {
    {"room_rug", {0, -394}}, {"room_window", {0, 294}, 0.84F}, {"room_shelf", {-420, 260}}};

constexpr Furnishing ORNAMENTS[] = {
    {"painting_cat", {710, 338}},
    {"bowls", {-742, -128}, 0.88F},
    {"yarn", {760, -176}},

    // Tall screens
    {"bunting", {0, 560}},
    {"bone", {420, -850}},
    {"beach_ball", {-560, -880}},

    // Wide screens
    {"painting_heart", {880, 306}},
    {"plant_orange", {918, 92}, 0.85F},
    {"painting_fish", {-1050, 342}},
    {"plant_blue", {-918, 92}, 0.85F},
    {"toy_box", {-1070, -240}},
    {"beach_ball", {-1060, -600}},
    {"scratching_post", {1135, 140}},
    {"pet_bed", {1090, -270}, 0.9F},
    {"toy_blocks", {1090, -590}},

    // The widest
    {"room_window", {-1520, 294}, 0.84F},
    {"room_window", {1540, 294}, 0.84F},
    {"pet_bed", {-1560, -380}},
    {"bone", {1500, -420}},
    {"plant_blue", {1690, -20}},
};

// Shows those of its object's children that lie clear of the screen's edges and of what the HUD puts there.
class OrnamentPicker : public Component {
protected:
    void OnStart() override { OnScreenResized(); }

    void OnScreenResized() override {
        const ScreenFit fit = ScreenFit::For(Engine::Get().Camera().Aspect());
        const Vec2 margin = HUD_MARGIN * (fit.PopupZoom / fit.OverlayZoom);
        const Rect clear{fit.BoardInView.Min + Vec2{margin.X, 0}, fit.BoardInView.Max - margin};
        for (const auto& ornament : Object().GetChildren()) {
            const Rect area = Rect::Around(ornament->Position, ornament->Size() * ornament->Zoom);
            ornament->SetActive(area.Intersection(clear) == area);
        }
    }
};

void furnish(GameObject& parent, const Furnishing& item) {
    AddImage(parent, {item.At}, item.Picture).Object().Zoomed(item.Zoom);
}

void addWallAndFloor(GameObject& room) {
    const float beyond = TILED_HEIGHT + ENDLESS / 2;
    AddImage(room, {{0, beyond}, {ENDLESS, ENDLESS}}, {}, Palette::WALL);
    AddImage(room, {{0, -beyond}, {ENDLESS, ENDLESS}}, {}, Palette::FLOOR);
    for (const float x : {-TILE_PITCH, 0.F, TILE_PITCH}) AddImage(room, {{x, FLOOR_TILE_Y}}, "room_floor");
    for (const float x : {-TILE_PITCH, 0.F, TILE_PITCH}) AddImage(room, {{x, WALL_Y}}, "room_wall");
}

}  // namespace

void BuildRoom(GameObject& layer) {
    GameObject& room = AddObject(layer, {{}, {3 * TILE_PITCH, ENDLESS}, "Room"});
    addWallAndFloor(room);
    for (const Furnishing& item : FIXTURES) furnish(room, item);

    GameObject& ornaments = room.AddChild();
    for (const Furnishing& item : ORNAMENTS) furnish(ornaments, item);
    ornaments.Add<OrnamentPicker>();
}
