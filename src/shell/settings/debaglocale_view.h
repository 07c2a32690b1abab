#pragma once

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "platform/system/device.h"

// Marks a control that only development builds show.
class DebaglocaleView : public Component {
protected:
    void OnCreate() override { Object().SetActive(Engine::Get().Host().Device.IsDevelopmentBuild()); }
};
