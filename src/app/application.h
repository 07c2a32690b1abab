#pragma once

#include <optional>
#include <string>

#include "core/config/account_settings.h"
#include "engine/engine.h"

class Sandbox;

struct ApplicationOptions {
    PixelSize ScreenSize;
    std::string CloudDir;                     // inside the data folder when empty
    std::optional<AccountSettings> Accounts;  // in place of those of the resources
};

// The whole game on a platform: the engine with its scenes. The window and the test driver both run this,
// and differ only in where events and frames come from.
class Application {
public:
    // Throws when a resource is missing.
    Application(Platform& platform, const ApplicationOptions& options);

    ::Engine& Engine() { return _engine; }

    // The stand-ins that serve as its outside services.
    ::Sandbox& Sandbox() { return *_sandbox; }

    // Whether the start routine has ended, so that the game can be played.
    bool IsReady() const;

private:
    ::Engine _engine;
    ::Sandbox* _sandbox = nullptr;
};
