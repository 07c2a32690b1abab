/*
 * Turns the balance resource into checked tables: the bytes become names and JSON texts, each text
 * fills the table of its name, and CheckBalance then judges the whole set. Checking waits until
 * all tables are read, since some rules compare one table with another.
 */
#include "core/balance/communicator.h"

#include <fmt/core.h>

#include "core/balance/checks/balance_checks.h"
#include "platform/files/resources.h"
#include "platform/formats/json.h"
#include "platform/formats/nrbf.h"

namespace {

void readTable(BalanceTables& tables, std::string_view wanted, std::string_view json) {
    try {
        ForEachBalanceTable(tables, [&]<class Rows>(std::string_view name, Rows& rows) {
            // The visit supplies the row type that belongs to the name, so the JSON is parsed only
            // on a match.
            if (name == wanted) rows = Json::Read<Rows>(json);
        });
    } catch (const FormatError& error) {
        throw BalanceError(fmt::format("{}: {}", wanted, error.what()));
    }
}

BalanceTables loadDataFromFile(const Resources& resources) {
    const auto bytes = resources.Load(Communicator::RESOURCE_NAME);
    if (!bytes) throw BalanceError("the file is missing");

    BalanceTables tables = Communicator::ParseData(Nrbf::Read<RawData>(*bytes));
    const std::vector<std::string> problems = CheckBalance(tables);
    // Only the first problem reaches the message.
    if (!problems.empty()) throw BalanceError(problems.front());
    return tables;
}

}  // namespace

BalanceTables Communicator::GetInfo(const Resources& resources) {
    try {
        // A BalanceError from below is a runtime_error too, so it is caught here and gains the
        // resource's path.
        return loadDataFromFile(resources);
    } catch (const std::runtime_error& error) {
        throw BalanceError(fmt::format("The balance tables in {} cannot be loaded: {}",
                                       resources.PathOf(RESOURCE_NAME), error.what()));
    }
}

BalanceTables Communicator::ParseData(const RawData& data) {
    BalanceTables tables;
    for (std::size_t i = 0; i < data.ObjNypeNames.size(); ++i) {
        const std::string& name = data.ObjNypeNames[i];
        // Surplus names are an error; surplus JSON texts are never looked at.
        if (i >= data.JsonData.size()) throw BalanceError(name + ": the table is named but not there");
        readTable(tables, name, data.JsonData[i]);
    }
    return tables;
}
