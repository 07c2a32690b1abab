/*
 * Turns broken rules into messages that say where they were found. `EachRow` sets the table and
 * row, the `Require` functions pass their verdict to `Require`, and that appends to `Problems`
 * without stopping the walk, so one run can report many faults.
 */
#include "core/balance/checks/balance_inspector.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

BalanceInspector::BalanceInspector(const BalanceTables& tables, TextKeyTest hasText)
    : Tables(tables), _hasText(std::move(hasText)) {}

void BalanceInspector::RequireRows(std::size_t count) {
    Require(_rowCount == count, fmt::format("needs {} rows but has {}", count, _rowCount));
}

void BalanceInspector::RequireAtLeastRows(std::size_t count) {
    // Rows count from 0, so the number of rows is also the index of the first missing one: 3 rows
    // where 5 are needed gives "row 3 is missing".
    Require(_rowCount >= count, fmt::format("row {} is missing", _rowCount));
}

void BalanceInspector::Require(bool holds, std::string_view rule) {
    if (holds) return;
    Problems.push_back(_row ? fmt::format("{}: row {}: {}", _table, *_row, rule)
                            : fmt::format("{}: {}", _table, rule));
}

void BalanceInspector::RequirePositive(double value, std::string_view field) {
    Require(std::isfinite(value) && value > 0, fmt::format("{} must be finite and above 0", field));
}

void BalanceInspector::RequireNotNegative(double value, std::string_view field) {
    Require(std::isfinite(value) && value >= 0, fmt::format("{} must be finite and at least 0", field));
}

void BalanceInspector::RequireIndex(long long value, std::size_t count, std::string_view field) {
    // `cmp_less` compares signed with unsigned by value, without converting a negative number to a
    // huge one.
    Require(value >= 0 && std::cmp_less(value, count),
            fmt::format("{} must be at least 0 and below {}", field, count));
}

void BalanceInspector::RequireRowNumber(long long value, std::string_view field) {
    // Outside `EachRow` there is no row to compare with, and the rule counts as broken.
    Require(_row && std::cmp_equal(value, *_row), fmt::format("{} must be the number of its row", field));
}

void BalanceInspector::RequireText(const std::string& key) {
    Require(!_hasText || _hasText(key), fmt::format("there is no text \"{}\"", key));
}

void BalanceInspector::turnTo(const void* rows, std::size_t count) {
    _rowCount = count;
    ForEachBalanceTable(Tables, [&](std::string_view name, const auto& table) {
        // Tables are matched by address, so `rows` must be the very vector inside `Tables`; a copy
        // would leave the previous name in place.
        if (&table == rows) _table = name;
    });
}
