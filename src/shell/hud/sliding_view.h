#pragma once

#include <string_view>

#include "core/game.h"

class Animator;

// A piece of the HUD that decides every frame whether it belongs on screen, and slides in or out when that
// changes. It sits on an object made by `AddHudButton`, or on any other whose animator has the two states.
class SlidingView : public ViewBase<Game> {
public:
    explicit SlidingView(std::string_view showState = "ShowUp", std::string_view exitState = "Exit")
        : _showState(showState), _exitState(exitState) {}

    bool IsDisplayed() const { return _isDisplayed; }
    void Show();
    void Hide();

protected:
    virtual bool isWanted() const = 0;

    // No popup, shop, edit mode, prestige or short-term bonus: what most of the HUD waits for.
    static bool isScreenFree();

    Animator& animator() const;

    // Whenever its object is activated it starts out of sight, so that it never flashes by unwanted.
    void OnEnable() override;
    void OnUpdate(float deltaTime) override;

private:
    std::string_view _showState;
    std::string_view _exitState;
    bool _isDisplayed = false;
};
