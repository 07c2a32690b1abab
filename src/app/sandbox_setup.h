#pragma once

#include "core/config/account_settings.h"
#include "sandbox/sheets/sheet_parts.h"
#include "sandbox/store/store_listing.h"

struct Platform;

// What the sandbox, which knows nothing of the game, has to be told about it.

// The game's texts in the language that the player has chosen, or else the system's.
TextLookup SandboxTexts(const Platform& host);

// The offers and crystal packs of the balance tables, at their list prices.
StoreCatalogue SandboxCatalogue(const Resources& resources, TextLookup text);

// The stand-ins accept any account, so the settings that the operator has left empty get plain labels.
AccountSettings WithSandboxAccounts(AccountSettings accounts);
