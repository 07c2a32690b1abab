/*
 * Puts a sandbox and its dialogs on one object that outlives scenes, and joins them to the host's
 * device, data and clock.
 */
#include "sandbox/sandbox_runner.h"

#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "sandbox/sheets/sheet_dialogs.h"

Sandbox& SandboxRunner::Create(const Options& options) {
    GameObject& object = Engine::Get().Tree().Survivors().AddChild().Stretched();
    return object.Add<SandboxRunner>(object.Add<SheetDialogs>(options.Text), options)._sandbox;
}

// The sandbox keeps references to `_later`, which therefore has to be declared, and so built,
// before it.
SandboxRunner::SandboxRunner(Dialogs& dialogs, const Options& options)
    : _sandbox(surroundings(dialogs), options.Catalogue, options.CloudFolder) {}

Surroundings SandboxRunner::surroundings(Dialogs& dialogs) {
    const Platform& host = Engine::Get().Host();
    return {
        .Later = _later, .Dialogs = dialogs, .Device = host.Device, .Data = host.Data, .Clock = host.Clock};
}
