/*
 * Runs the six groups of checks on one inspector, so their problems collect in a single list in
 * the order of the calls, which is empty when no rule is broken.
 */
#include "core/balance/checks/balance_checks.h"

#include "core/balance/checks/balance_inspector.h"

std::vector<std::string> CheckBalance(const BalanceTables& tables, const TextKeyTest& hasText) {
    BalanceInspector inspector(tables, hasText);
    CheckSlotTables(inspector);
    CheckProgressTables(inspector);
    CheckShopTables(inspector);
    CheckAnimalTables(inspector);
    CheckDailyTables(inspector);
    CheckTutorialTables(inspector);
    return inspector.Problems;
}
