/*
 * Backs a paused screen with a reduced, blurred render of the camera's view, and hides it again on
 * resume.
 */
#include "shell/widgets/create_blur_background.h"

#include "engine/engine.h"
#include "engine/graphics/bitmap_filters.h"
#include "engine/scene/camera.h"
#include "engine/widgets/image.h"

Bitmap CreateBlurBackground::CreateTexture() {
    constexpr int REDUCE_FACTOR = 5;
    constexpr int BLUR_RADIUS = 2;
    Bitmap snapshot = Engine::Get().Camera().Render(REDUCE_FACTOR);
    Blur(snapshot, BLUR_RADIUS);
    return snapshot;
}

void CreateBlurBackground::Pause() {
    _background.Object().SetActive(false);  // or it could be in its own picture
    // The snapshot is made anew on each pause, so the backdrop matches the world at that moment.
    _background.SetBitmap(CreateTexture());
    _background.Object().SetActive(true);
}

void CreateBlurBackground::Resume() {
    _background.Object().SetActive(false);
}
