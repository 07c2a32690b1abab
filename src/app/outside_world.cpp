/*
 * Creates the sandbox, completes the account settings, and hangs the services and their managers
 * on the tree's survivors. It reaches the engine through `Engine::Get()`, so the engine must exist
 * first; `Application` sees to that by constructing `_engine` before it calls this.
 */
#include "app/outside_world.h"

#include "app/sandbox_setup.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "sandbox/sandbox_runner.h"
#include "services/ads/ad_plugins_manager.h"
#include "services/analytics/analytics_plugins_manager.h"
#include "services/outside_services.h"
#include "services/sign_in/facebook_manager.h"
#include "services/sign_in/firebase_manager.h"
#include "shell/localization/localization_manager.h"

Sandbox& ConnectOutsideServices(const std::string& cloudFolder,
                                const std::optional<AccountSettings>& accounts) {
    const Platform& host = Engine::Get().Host();
    Sandbox& sandbox = SandboxRunner::Create({Localize, SandboxCatalogue(), cloudFolder});
    // Given accounts replace those of the resources as a whole, not field by field. Either way the
    // fields still empty are filled with sandbox labels.
    const AccountSettings settings =
        WithSandboxAccounts(accounts ? *accounts : AccountSettings::Load(host.Resources));

    GameObject& survivors = Engine::Get().Tree().Survivors();
    survivors.AddChild().Add<OutsideServices>(sandbox.AsServices(), settings);
    survivors.AddChild().Add<AdPluginsManager>();
    survivors.AddChild().Add<AnalyticsPluginsManager>();
    survivors.AddChild().Add<FacebookManager>();
    survivors.AddChild().Add<FirebaseManager>();
    return sandbox;
}
