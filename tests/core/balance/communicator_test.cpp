/*
 * Checks how the balance tables are read out of a resource, and what the error says when that
 * fails. The first test hands names and JSON texts straight to ParseData, and the second writes
 * broken resources to a temporary folder and loads them through GetInfo.
 */
#include "core/balance/communicator.h"

#include <gmock/gmock.h>

#include <optional>

#include "platform/files/files.h"
#include "platform/files/resources.h"
#include "platform/files/temporary_folder.h"
#include "platform/formats/nrbf.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A well-formed record that is not the root the loader expects.
struct OtherRoot {
    int Number = 0;

    RECORD_FIELDS("OtherRoot", Number)
};

TEST(Communicator, ReadsTablesByNameAndRowsByMember) {
    // Names and texts pair up by position. Text under an unknown name is never parsed, and "cheat"
    // is unknown because case counts. Of the two PlayerRank tables the later replaces the earlier
    // whole, which is why Level is back at 0 below.
    const BalanceTables tables = Communicator::ParseData({
        {"PlayerRank", "Notes", "cheat", "Cheat", "PlayerRank"},
        {R"([{"Level": 1}, {"Level": 2}])", "not JSON", "not JSON", R"([{"Packages": 3, "Extra": 1}])",
         R"([{"Rank": "later"}])"},
    });

    ASSERT_EQ(tables.PlayerRanks.size(), 1u);
    EXPECT_EQ(tables.PlayerRanks[0].Rank, "later");
    EXPECT_EQ(tables.PlayerRanks[0].Level, 0u);
    ASSERT_EQ(tables.CheatData.size(), 1u);
    EXPECT_EQ(tables.CheatData[0].Packages, 3u);
    EXPECT_TRUE(tables.SlotData.empty());
}

TEST(Communicator, SaysWhyAResourceCannotBeLoaded) {
    const std::string whole = Resources().Load("game_balance").value();
    // The cases go ever deeper: no file, half a file, the wrong root, two names with one text, a
    // bad value in the second row, and tables that can be read but fail the balance checks.
    const struct {
        std::optional<std::string> Bytes;
        const char* Reason;
    } cases[] = {
        {std::nullopt, "the file is missing"},
        {whole.substr(0, whole.size() / 2), "cannot be loaded"},
        {Nrbf::Write(OtherRoot{}), "RawData"},
        {Nrbf::Write(RawData{{"Cheat", "HotOffers"}, {"[]"}}), "HotOffers: the table is named but not there"},
        {Nrbf::Write(RawData{{"PlayerRank"}, {R"([{}, {"Level": "x"}])"}}), "PlayerRank: row 1: Level"},
        {Nrbf::Write(RawData{}), "StartSlotsParameters: needs 9 rows but has 0"},
    };

    for (const auto& c : cases) {
        const TemporaryFolder folder;
        const std::string path = folder.PathOf("game_balance");
        // Without bytes nothing is written, which makes the case of the missing file.
        if (c.Bytes) WriteFileAtomically(path, *c.Bytes);
        EXPECT_THAT([&] { Communicator::GetInfo(Resources(folder.Path())); },
                    ThrowsMessage<BalanceError>(AllOf(HasSubstr(path), HasSubstr(c.Reason))));
    }
}

}  // namespace
