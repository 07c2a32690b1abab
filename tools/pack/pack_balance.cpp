/*
 * Packs the balance tables as JSON text, but only once their parsed form has passed the checks.
 * PackBalance gathers the sources, has the Communicator parse them into typed tables, and collects
 * the problems from the balance checks and from a search for unknown members. Those problems are
 * thrown together, so that one run shows them all, while a missing or malformed file ends the work
 * at once.
 */
#include "pack/pack_balance.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/balance/checks/balance_checks.h"
#include "core/balance/communicator.h"
#include "platform/formats/json.h"
#include "platform/formats/nrbf.h"

namespace {

constexpr std::string_view TEXTS_NAME = "en";

Value parseSource(ContentFiles sources, std::string_view name) {
    const auto file = std::ranges::find(sources, name, &ContentFile::Name);
    if (file == sources.end()) throw std::runtime_error(fmt::format("{}.json is missing", name));
    try {
        return Json::Parse(file->Bytes);
    } catch (const FormatError& error) {
        // The parser sees the text but not where it came from, so the path is added here.
        throw std::runtime_error(fmt::format("{}: {}", file->Path, error.what()));
    }
}

// The game skips members that it does not know, so a misspelt one would silently lose its figure.
void findUnknownMembers(std::string_view table, const Value& rows, const StoredType& rowType,
                        std::vector<std::string>& problems) {
    for (std::size_t row = 0; row < rows.Items().size(); ++row) {
        if (rows.Items()[row].IsNull()) continue;
        for (const std::string& member : rows.Items()[row].Names()) {
            if (std::ranges::count(rowType.Fields, member, &StoredType::Field::Name) == 0) {
                problems.push_back(fmt::format("{}: row {}: there is no field {}", table, row, member));
            }
        }
    }
}

RawData gatherTables(ContentFiles sources) {
    RawData data;
    // Serves for the tables' names alone, so empty ones will do.
    const BalanceTables none;
    ForEachBalanceTable(none, [&](const char* name, const auto&) {
        // Both lists grow together: the name at an index belongs to the JSON at that index.
        data.ObjNypeNames.emplace_back(name);
        data.JsonData.push_back(Json::Print(parseSource(sources, name)));
    });
    return data;
}

}  // namespace

std::string PackBalance(ContentFiles sources) {
    const RawData data = gatherTables(sources);
    const BalanceTables tables = Communicator::ParseData(data);

    const Value texts = parseSource(sources, TEXTS_NAME);
    auto problems = CheckBalance(tables, [&](const std::string& key) { return texts.Find(key) != nullptr; });
    ForEachBalanceTable(tables, [&]<class Row>(const char* name, const std::vector<Row>&) {
        // The source is parsed again, because the typed rows have no place for a member that they
        // do not know.
        findUnknownMembers(name, parseSource(sources, name), StoredTypeOf<Row>(), problems);
    });
    if (!problems.empty()) {
        throw std::runtime_error(fmt::format("the game cannot run on these tables (rows count from 0):\n  {}",
                                             fmt::join(problems, "\n  ")));
    }
    return Nrbf::Write(data);
}
