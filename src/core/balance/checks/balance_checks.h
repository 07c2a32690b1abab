#pragma once

#include <functional>
#include <string>
#include <vector>

struct BalanceTables;

using TextKeyTest = std::function<bool(const std::string& key)>;

// Everything in the tables that the game could not run on, each as "Table: row 3: what is wrong", with
// rows counted from 0. The text keys that the tables name are checked only when `hasText` is given.
std::vector<std::string> CheckBalance(const BalanceTables& tables, const TextKeyTest& hasText = {});
