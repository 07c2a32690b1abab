#pragma once

#include <string>

#include "pack/content_file.h"

// The "game_balance" resource, from one JSON array of rows for each table ("ShopBonuses.json" and so on)
// and from "en.json", against which the tables' text keys are checked. The error lists, by table and row,
// all that the game could not run on.
std::string PackBalance(ContentFiles sources);
