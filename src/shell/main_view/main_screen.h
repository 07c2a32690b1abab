#pragma once

#include "platform/graphics/geometry.h"

class GameView;
struct Scene;

// The main screen's frame: the room, the layers, the dashboard and the side buttons. Each feature then adds
// its own objects to the view's layers.
void BuildMainScreen(GameView& view, Scene& scene);

// Where things stand on the board, from the room's middle. Every screen shows x -1024 to 1024 and y -735 to
// 550; the dashboard covers the top 120 of that and the side buttons the outer 180.
namespace Board {

// The middle of each slot's base, where its animal's feet are.
inline constexpr Vec2 SLOTS[] = {{-510, -200}, {-170, -200}, {170, -200}, {510, -200}, {-680, -565},
                                 {-340, -565}, {0, -565},    {340, -565}, {680, -565}};

inline constexpr Vec2 JUKEBOX{-712, 130};
inline constexpr Vec2 WIKI_BOOK{-470, 298};
inline constexpr Vec2 FREE_CRYSTALS{338, 130};
inline constexpr Vec2 CAR{-12, 20};  // the ground under its middle
inline constexpr Vec2 CLOCK{505, 312};
inline constexpr Vec2 HOT_OFFER{720, 90};

}  // namespace Board
