#pragma once

#include <optional>
#include <string>

#include "core/config/account_settings.h"

class Sandbox;

// Gives the game its outside services, and makes the managers that front them for the whole run. This is
// where a real SDK would take a stand-in's place. Without `accounts` they are read from the resources.
Sandbox& ConnectOutsideServices(const std::string& cloudFolder,
                                const std::optional<AccountSettings>& accounts);
