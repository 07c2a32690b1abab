#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/balance/balance_tables.h"
#include "core/balance/checks/balance_checks.h"
#include "core/model/game_rules.h"

// Walks through the tables for the checks, and notes each broken rule against the table and row at hand.
class BalanceInspector {
public:
    static constexpr std::size_t SLOT_COUNT = GameRules::NumSlots;

    BalanceInspector(const BalanceTables& tables, TextKeyTest hasText);

    // Turns to `rows`, one of `Tables`, and calls check(row, index) for each.
    template <class Row, class Check>
    void EachRow(const std::vector<Row>& rows, Check check) {
        turnTo(&rows, rows.size());
        for (_row = 0; *_row < rows.size(); ++*_row) check(rows[*_row], *_row);
        _row.reset();
    }

    // Rules for the table that was walked last.
    void RequireRows(std::size_t count);
    void RequireAtLeastRows(std::size_t count);

    // Inside `EachRow` these hold for the row, after it for the table.
    void Require(bool holds, std::string_view rule);
    void RequirePositive(double value, std::string_view field);
    void RequireNotNegative(double value, std::string_view field);
    void RequireIndex(long long value, std::size_t count, std::string_view field);
    void RequireRowNumber(long long value, std::string_view field);
    void RequireText(const std::string& key);

    const BalanceTables& Tables;
    std::vector<std::string> Problems;

private:
    void turnTo(const void* rows, std::size_t count);

    TextKeyTest _hasText;
    std::string_view _table;
    std::size_t _rowCount = 0;
    std::optional<std::size_t> _row;
};

// The rules, by topic.
void CheckSlotTables(BalanceInspector& in);
void CheckProgressTables(BalanceInspector& in);
void CheckShopTables(BalanceInspector& in);
void CheckAnimalTables(BalanceInspector& in);
void CheckDailyTables(BalanceInspector& in);
void CheckTutorialTables(BalanceInspector& in);
