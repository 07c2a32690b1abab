#pragma once

#include <string_view>

#include "core/game.h"

// Tells the player, for as long as the disk refuses the game's saves, that progress is not being kept, and
// why where the system says. It blocks nothing, and goes as soon as a save gets through: the game keeps
// trying on its usual timer, and every save holds all that was played meanwhile.
class SaveTroubleView : public ViewBase<Game> {
public:
    // The text that tells of a failure with this error number of the system.
    static std::string_view TextFor(int error);

protected:
    void OnUpdate(float deltaTime) override;

private:
    int _told = 0;
};

GameObject& BuildSaveTrouble(GameObject& canvas);
