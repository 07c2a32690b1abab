#include "shop/store/grant_journal.h"

#include <algorithm>
#include <optional>

#include "core/save/game_state_manager.h"
#include "platform/files/data_folder.h"
#include "platform/files/files.h"
#include "platform/formats/stored_record.h"
#include "platform/services/store_product.h"

namespace {

constexpr std::uint32_t NO_SAVE = 0;

// FNV-1a: unlike `std::hash`, it is the same in every build.
std::uint32_t fingerprintOf(const std::optional<std::string>& save) {
    constexpr std::uint32_t BASIS = 2166136261U;
    constexpr std::uint32_t PRIME = 16777619U;
    if (!save) return NO_SAVE;

    std::uint32_t hash = BASIS;
    for (const char byte : *save) hash = (hash ^ static_cast<unsigned char>(byte)) * PRIME;
    return hash;
}

std::string savePathOf(const DataFolder& data) {
    return data.PathOf(GameStateManager::FILE_NAME);
}

}  // namespace

GrantJournal::GrantJournal(DataFolder& data) : _data(data), _notes(LoadRecord<Notes>(data, FILE_NAME)) {
    if (!std::ranges::all_of(_notes.Grants, &Grant::IsSaved)) settleLastRun();
}

// A save holds the grant only when it is none of those that could have been on the disk before it. The
// verdict is written down at once, since this run's saves will change the fingerprint too; until it is on
// the disk, the journal there stays as it was, so that the next start can judge again.
void GrantJournal::settleLastRun() {
    const std::uint32_t save = fingerprintOf(_data.Read(GameStateManager::FILE_NAME));
    for (Grant& grant : _notes.Grants) {
        grant.IsSaved |= save != NO_SAVE && save != grant.SaveBefore &&
                         std::ranges::find(grant.SavesWaiting, save) == grant.SavesWaiting.end();
    }
    std::erase_if(_notes.Grants, [](const Grant& grant) { return !grant.IsSaved; });
    write();
}

// The save on the disk and every save still waiting for it were made before the grant, and any of them may
// be what the disk holds when the game ends, since a later save may fail.
void GrantJournal::NoteBeforeGrant(const StoreProduct& purchase) {
    std::erase_if(_notes.Grants, [&purchase](const Grant& grant) { return grant.ProductId == purchase.Id; });
    Grant& grant = _notes.Grants.emplace_back(
        Grant{purchase.Id, purchase.TransactionId, fingerprintOf(ReadFile(savePathOf(_data)))});
    for (const std::string& waiting : _data.Writer().Replacements(savePathOf(_data)))
        grant.SavesWaiting.push_back(fingerprintOf(waiting));
    write();
}

void GrantJournal::WriteIfUnwritten() {
    if (_writes->Latest != _writes->OnDisk) write();
}

// Each write holds all that the journal knows, so the latest one on the disk is all that matters. It
// may be told of after the journal is gone.
void GrantJournal::write() {
    const std::uint64_t number = ++_writes->Latest;
    QueueRecord(_data, FILE_NAME, _notes, [writes = std::weak_ptr(_writes), number](bool written) {
        if (const auto known = writes.lock(); known && written && number == known->Latest)
            known->OnDisk = number;
    });
}

bool GrantJournal::IsInSave(const StoreProduct& purchase) const {
    return std::ranges::any_of(_notes.Grants, [&purchase](const Grant& grant) {
        return grant.IsSaved && grant.ProductId == purchase.Id &&
               grant.TransactionId == purchase.TransactionId;
    });
}
