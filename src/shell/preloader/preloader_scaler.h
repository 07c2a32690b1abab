#pragma once

#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "shell/main_view/screen_fit.h"

// Shrinks the title's artwork on wide screens, by the rule that popups follow.
class PreloaderScaler : public Component {
protected:
    void OnStart() override { OnScreenResized(); }
    void OnScreenResized() override {
        Object().Zoomed(ScreenFit::For(Engine::Get().Camera().Aspect()).PopupZoom);
    }
};
