/*
 * Works out from the screen's aspect how large the camera's view, the board, its overlays and the
 * popups are. Narrow screens keep the smallest camera size and may raise the board, while the
 * others, 1.6 included, enlarge the view and shrink overlays and popups to match.
 */
#include "shell/main_view/screen_fit.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/stage.h"

namespace {

constexpr float MIN_CAMERA_ORTHOGRAPHIC_SIZE = 7.6F;
constexpr float MAX_CAMERA_ORTHOGRAPHIC_SIZE = 10.8F;
constexpr float MIN_CAMERA_ASPECT = 1.6F;
constexpr float MAX_CAMERA_ASPECT = 2.16F;
constexpr float WIDE_CAMERA_Y = -1.3F;
constexpr float FRONT_ROW_DEPTH = 735;

}  // namespace

ScreenFit ScreenFit::For(float aspect) {
    // Based on the smallest camera size on wide screens too, so a larger view shows more room
    // around the board.
    const float boardZoom = 2 * MIN_CAMERA_ORTHOGRAPHIC_SIZE * aspect * Camera::UNIT / Stage::CANVAS_WIDTH;
    const Vec2 canvas{Stage::CANVAS_WIDTH, Stage::CANVAS_WIDTH / aspect};
    if (aspect < MIN_CAMERA_ASPECT) {
        // A canvas 1300 high reaches 650 below its middle, so the board rises by 735 - 650 = 85.
        // From a height of 1470 on, the lift is 0.
        const float lift = std::max(0.F, FRONT_ROW_DEPTH - canvas.Y / 2);
        return {MIN_CAMERA_ORTHOGRAPHIC_SIZE,    0, boardZoom, 1, lift, 1, lift,
                Rect::Around({0, -lift}, canvas)};
    }

    // At an aspect of 2 the size is 10.8 * 2 / 2.16 = 10, the overlay zoom 7.6 / 10 = 0.76 and the
    // popup zoom 1.6 / 2 = 0.8. Nothing caps the size above 2.16.
    const float size = MAX_CAMERA_ORTHOGRAPHIC_SIZE * aspect / MAX_CAMERA_ASPECT;
    const float overlayZoom = MIN_CAMERA_ORTHOGRAPHIC_SIZE / size;
    const float overlayY = -WIDE_CAMERA_Y * Camera::UNIT / boardZoom * overlayZoom;
    const Rect inView = Rect::Around({0, -overlayY / overlayZoom}, canvas / overlayZoom);
    // Filled by position, so the values must keep the order of the struct's fields.
    return {size, WIDE_CAMERA_Y, boardZoom, overlayZoom, overlayY, MIN_CAMERA_ASPECT / aspect, 0, inView};
}
