#pragma once

#include "engine/scene/component.h"
#include "sandbox/sandbox.h"
#include "sandbox/sheets/sheet_dialogs.h"
#include "sandbox/support/delayed_calls.h"

// Runs a `Sandbox` inside the engine: on its frames, and with its dialogs on its screen.
class SandboxRunner : public Component {
public:
    struct Options {
        TextLookup Text;
        StoreCatalogue Catalogue;
        std::string CloudFolder;  // empty for the one inside the data folder
    };

    // Makes the object "Sandbox", which survives scenes.
    static SandboxRunner& Create(const Options& options);

    SandboxRunner(SheetDialogs& dialogs, const Options& options);

    ::Sandbox& Sandbox() { return _sandbox; }

    // Whether a sheet is on screen, or about to be.
    bool IsShowingSheet() const { return _dialogs.IsShowing(); }

protected:
    void OnUpdate(float deltaTime) override { _later.Step(deltaTime); }

private:
    Surroundings surroundings();

    SheetDialogs& _dialogs;
    DelayedCalls _later;
    ::Sandbox _sandbox;
};
