#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/record.h"

class DataFolder;
struct StoreProduct;

// Knows which purchases the saved game already holds, so that one which the store delivers again, because the
// game died between saving and confirming it, is not granted twice.
//
// The save has no room for transactions. Instead, just before a grant, the journal notes the purchase in a
// file of its own with a fingerprint of the save as it is then. Every later save holds the grant, so the next
// start only has to see whether the save has changed. In doubt, the player is granted the purchase again.
//
// The note goes to the folder's writer, ahead of the save that holds the grant, and its fingerprint is of
// the save that the writer will have written before it.
class GrantJournal {
public:
    static constexpr std::string_view FILE_NAME = "granted_purchases.json";

    // Must be made after the game has been loaded, and before it is first saved.
    explicit GrantJournal(DataFolder& data);

    void NoteBeforeGrant(const StoreProduct& purchase);

    // Whether an earlier run granted the purchase and saved that.
    bool IsInSave(const StoreProduct& purchase) const;

private:
    // The store sells a product again only once it is confirmed, so its latest purchase is all that matters.
    struct Grant {
        std::string ProductId;
        std::string TransactionId;
        std::uint32_t SaveBefore = 0;
        bool IsSaved = false;

        RECORD_FIELDS("Grant", ProductId, TransactionId, SaveBefore, IsSaved)
    };

    struct Notes {
        std::vector<Grant> Grants;

        RECORD_FIELDS("Notes", Grants)
    };

    void settleLastRun();

    DataFolder& _data;
    Notes _notes;
};
