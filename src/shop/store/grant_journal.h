#pragma once

#include <cstdint>
#include <memory>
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
// The note goes to the folder's writer, ahead of the save that holds the grant. Its fingerprints are of
// every save that the disk may hold without the grant: the one there now and those still on their way,
// any of which may be the last to land when a later one fails. A note that could not be written is
// written again after the next save, and the journal on the disk is only ever replaced by a whole new one.
class GrantJournal {
public:
    static constexpr std::string_view FILE_NAME = "granted_purchases.json";

    // Must be made after the game has been loaded, and before it is first saved.
    explicit GrantJournal(DataFolder& data);

    void NoteBeforeGrant(const StoreProduct& purchase);

    // Whether an earlier run granted the purchase and saved that.
    bool IsInSave(const StoreProduct& purchase) const;

    // Tries again once the disk has taken a save.
    void WriteIfUnwritten();

private:
    // The store sells a product again only once it is confirmed, so its latest purchase is all that matters.
    struct Grant {
        std::string ProductId;
        std::string TransactionId;
        std::uint32_t SaveBefore = 0;
        bool IsSaved = false;
        std::vector<std::uint32_t> SavesWaiting;

        RECORD_FIELDS("Grant", ProductId, TransactionId, SaveBefore, IsSaved, SavesWaiting)
    };

    struct Notes {
        std::vector<Grant> Grants;

        RECORD_FIELDS("Notes", Grants)
    };

    struct Writes {
        std::uint64_t Latest = 0;
        std::uint64_t OnDisk = 0;
    };

    void settleLastRun();
    void write();

    DataFolder& _data;
    Notes _notes;
    std::shared_ptr<Writes> _writes = std::make_shared<Writes>();
};
