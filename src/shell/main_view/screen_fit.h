#pragma once

#include "platform/graphics/geometry.h"

// How the board, its overlays and the popups are sized for a screen of some width over height. Up to 1.6 the
// board is as wide as the screen; beyond that the camera draws back and looks a little lower.
struct ScreenFit {
    static ScreenFit For(float aspect);

    float CameraSize;
    float CameraY;
    float BoardZoom;

    // These two put the canvas's overlays exactly on the board.
    float OverlayZoom;
    float OverlayY;

    // For the HUD too, so that it never takes more of the screen's height than it does at 1.6.
    float PopupZoom;

    // Just under 1.6 the board is raised by this much, or its front row would be cut off.
    float BoardLift;

    // In the board's own units.
    Rect BoardInView;
};
