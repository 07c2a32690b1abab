#pragma once

#include "engine/scene/component.h"
#include "sandbox/sandbox.h"
#include "sandbox/sheets/sheet_parts.h"
#include "sandbox/support/delayed_calls.h"

// Runs a `Sandbox` inside the engine: on its frames, and with its dialogs on its screen.
class SandboxRunner : public Component {
public:
    struct Options {
        TextLookup Text;
        StoreCatalogue Catalogue;
        std::string CloudFolder;  // empty for the one inside the data folder
    };

    // Makes one on an object that survives scenes.
    static Sandbox& Create(const Options& options);

    SandboxRunner(Dialogs& dialogs, const Options& options);

protected:
    void OnUpdate(float deltaTime) override { _later.Step(deltaTime); }

private:
    Surroundings surroundings(Dialogs& dialogs);

    DelayedCalls _later;
    Sandbox _sandbox;
};
