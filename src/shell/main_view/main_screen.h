#pragma once

#include "platform/graphics/geometry.h"

class GameView;
struct Scene;

// The main screen's frame: the room, the layers, the dashboard and the side buttons. Each feature then adds
// its own objects to the view's layers.
void BuildMainScreen(GameView& view, Scene& scene);

// Where things stand on the board, from the room's middle. Every screen shows x -1024 to 1024 and y -755 to
// 575; the dashboard covers the top 170 of that and the side buttons the outer 180.
namespace Board {

// The middle of each slot's base, where its animal's feet are.
inline constexpr Vec2 SLOTS[] = {{-510, -200}, {-170, -200}, {170, -200}, {510, -200}, {-680, -565},
                                 {-340, -565}, {0, -565},    {340, -565}, {680, -565}};

inline constexpr Vec2 JUKEBOX{-730, 130};
inline constexpr Vec2 WIKI_BOOK{-495, 298};
inline constexpr Vec2 FREE_CRYSTALS{345, 130};
inline constexpr Vec2 CAR{-40, 20};  // the ground under its middle
inline constexpr Vec2 CLOCK{520, 300};
inline constexpr Vec2 HOT_OFFER{730, 90};

}  // namespace Board
