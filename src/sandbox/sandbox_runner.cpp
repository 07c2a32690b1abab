#include "sandbox/sandbox_runner.h"

#include "engine/engine.h"
#include "engine/scene/stage.h"

SandboxRunner& SandboxRunner::Create(const Options& options) {
    GameObject& object = Engine::Get().Tree().Survivors().AddChild("Sandbox").Stretched();
    return object.Add<SandboxRunner>(object.Add<SheetDialogs>(options.Text), options);
}

SandboxRunner::SandboxRunner(SheetDialogs& dialogs, const Options& options)
    : _dialogs(dialogs), _sandbox(surroundings(), options.Catalogue, options.CloudFolder) {}

Surroundings SandboxRunner::surroundings() {
    const Platform& host = Engine::Get().Host();
    return {
        .Later = _later, .Dialogs = _dialogs, .Device = host.Device, .Data = host.Data, .Clock = host.Clock};
}
