#pragma once

#include "core/config/account_settings.h"
#include "sandbox/store/store_listing.h"

// What the sandbox, which knows nothing of the game, has to be told about it.

// The offers and crystal packs of the balance tables that the game has read, at their list prices.
StoreCatalogue SandboxCatalogue();

// The stand-ins accept any account, so the settings that the operator has left empty get plain labels.
AccountSettings WithSandboxAccounts(AccountSettings accounts);
