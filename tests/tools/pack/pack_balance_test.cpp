/*
 * Spoils one of the game's real content files at a time and checks that PackBalance throws an
 * error naming the place to mend. The helper loads the English texts and a file for each balance
 * table, then swaps in the bad bytes. The other files stay as they are, so the message can be put
 * down to the swapped one.
 */
#include "pack/pack_balance.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/balance/balance_tables.h"

namespace {

// The game's own sources, with one of them replaced.
std::vector<ContentFile> balanceSourcesWith(const std::string& replaced, const std::string& bytes) {
    std::vector<ContentFile> files{ContentFile::Load(CONTENT_FOLDER "/texts/en.json")};
    // Just the table names are used, so default tables will do.
    const BalanceTables none;
    ForEachBalanceTable(none, [&](const std::string& name, const auto&) {
        files.push_back(ContentFile::Load(CONTENT_FOLDER "/balance/" + name + ".json"));
    });
    // The name has to match a loaded file, as the iterator is dereferenced without a check.
    std::ranges::find(files, replaced, &ContentFile::Name)->Bytes = bytes;
    return files;
}

TEST(PackBalance, NamesTheTableAndRowAtFault) {
    // Rows count from zero, so the second row of Cheat is row 1. The last case leaves the tables
    // whole but takes away the texts they refer to.
    const struct {
        const char *File, *Bytes, *Message;
    } cases[] = {
        {"Cheat", "[{", "Cheat.json: malformed JSON"},
        {"Cheat", R"([{}, {"Packages": -1}])", "Cheat: row 1: Packages"},
        {"Cheat", R"([{}, {"Pakages": 1}])", "Cheat: row 1: there is no field Pakages"},
        {"HotOffers", "[]", "HotOffers: needs 6 rows but has 0"},
        {"en", "{}", "TutorialSettings: row 26: there is no text"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { PackBalance(balanceSourcesWith(c.File, c.Bytes)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.Message)));
    }
}

}  // namespace
