#pragma once

#include "sandbox/sheets/sheet_parts.h"

// The two sheets that ask a plain question, with a "Confirm" and a "Cancel".
Sheet& BuildPurchaseSheet(GameObject& root, const TextLookup& text, std::string_view title,
                          std::string_view price);
Sheet& BuildSignInSheet(GameObject& root, const TextLookup& text, std::string_view accountName);
