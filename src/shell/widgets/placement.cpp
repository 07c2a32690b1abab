/*
 * Fits objects to the screen once, when they are created or started, and does not follow later
 * changes of its shape.
 */
#include "shell/widgets/placement.h"

#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "platform/system/log.h"

void UIRatioScale::OnCreate() {
    constexpr float FLAGMAN_ASPECT_RATIO = 1.5F;
    const PixelSize screen = Engine::Get().ScreenSize();
    const float ratio = 1 / Engine::Get().Camera().Aspect();
    Log::Info("Screen.width: {}", screen.Width);
    Log::Info("Screen.height: {}", screen.Height);
    Log::Info("Screen.height / Screen.width: {}", ratio);
    // A ratio of 2 gives a scale of 1.5 / 2 = 0.75; at 1.5 or below the scale is left alone.
    if (ratio > FLAGMAN_ASPECT_RATIO) Object().Scale = Vec2{1, 1} * (FLAGMAN_ASPECT_RATIO / ratio);
}

void BlurBGScaler::OnStart() {
    constexpr double WIDE_ASPECT = 1.7;
    constexpr float LIFT = 100;
    if (Engine::Get().Camera().Aspect() >= WIDE_ASPECT) Object().Position.Y += LIFT;
}

void UIIPhoneXInsets::OnStart() {
    // Filled in the order of Containers, so both lists share an index.
    for (const GameObject* container : Containers) Positions.push_back(container->Position);
}
