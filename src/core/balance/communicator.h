#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/balance/balance_tables.h"
#include "platform/formats/record.h"

class Resources;

// Balance data that the game cannot run on. The message is fit to be shown as the reason for not starting.
class BalanceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The root of the balance resource: the tables' names and, in the same order, their rows as JSON.
struct RawData {
    std::vector<std::string> ObjNypeNames;
    std::vector<std::string> JsonData;

    RECORD_FIELDS("RawData", ObjNypeNames, JsonData)
};

// Loads the balance tables. Every load makes new rows, since the model writes progress into some of them.
namespace Communicator {

inline constexpr std::string_view RESOURCE_NAME = "game_balance";

// The built-in tables, checked. Throws a `BalanceError` when they are missing, unreadable or unfit.
BalanceTables GetInfo(const Resources& resources);

// The rows of `data`, unchecked. Unknown tables are skipped, and of two with one name the later counts.
// Throws a `BalanceError` that names the table at fault.
BalanceTables ParseData(const RawData& data);

}  // namespace Communicator
