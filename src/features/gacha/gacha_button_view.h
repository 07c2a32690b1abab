#pragma once

#include "platform/graphics/geometry.h"
#include "shell/hud/sliding_view.h"

class ValueText;

// The HUD's way to the packages. Its badge counts the unopened ones, and those that a slot drops fly into it.
class GachaButtonView : public SlidingView {
public:
    // Grants one package when `package` arrives, and a second later puts it back where it was, hidden. Any
    // number may be on their way.
    void PlayFlyPackageAnimation(GameObject& package);

    void initGachaCounter() const;

    GameObject* GachaCounterGO = nullptr;
    ValueText* GachaCounter = nullptr;

protected:
    bool isWanted() const override { return isScreenFree(); }
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnQuit() override;

private:
    void FlyPackageAnimationComplete(GameObject& package, Vec2 startPosition);

    int _packagesInFlight = 0;
};
