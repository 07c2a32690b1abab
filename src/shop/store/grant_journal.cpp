#include "shop/store/grant_journal.h"

#include <algorithm>
#include <optional>

#include "core/save/game_state_manager.h"
#include "platform/files/data_folder.h"
#include "platform/formats/stored_record.h"
#include "platform/services/store_product.h"

namespace {

constexpr std::uint32_t NO_SAVE = 0;

// FNV-1a: unlike `std::hash`, it is the same in every build.
std::uint32_t saveFingerprint(const DataFolder& data) {
    constexpr std::uint32_t BASIS = 2166136261U;
    constexpr std::uint32_t PRIME = 16777619U;
    const std::optional<std::string> save = data.Read(GameStateManager::FILE_NAME);
    if (!save) return NO_SAVE;

    std::uint32_t hash = BASIS;
    for (const char byte : *save) hash = (hash ^ static_cast<unsigned char>(byte)) * PRIME;
    return hash;
}

}  // namespace

GrantJournal::GrantJournal(DataFolder& data) : _data(data), _notes(LoadRecord<Notes>(data, FILE_NAME)) {
    if (!std::ranges::all_of(_notes.Grants, &Grant::IsSaved)) settleLastRun();
}

// The verdict is written down at once, since this run's saves will change the fingerprint too.
void GrantJournal::settleLastRun() {
    const std::uint32_t save = saveFingerprint(_data);
    for (Grant& grant : _notes.Grants) grant.IsSaved |= save != NO_SAVE && save != grant.SaveBefore;
    std::erase_if(_notes.Grants, [](const Grant& grant) { return !grant.IsSaved; });
    if (!SaveRecord(_data, FILE_NAME, _notes)) _data.Remove(FILE_NAME);
}

void GrantJournal::NoteBeforeGrant(const StoreProduct& purchase) {
    std::erase_if(_notes.Grants, [&purchase](const Grant& grant) { return grant.ProductId == purchase.Id; });
    _notes.Grants.push_back({purchase.Id, purchase.TransactionId, saveFingerprint(_data)});
    QueueRecord(_data, FILE_NAME, _notes);
}

bool GrantJournal::IsInSave(const StoreProduct& purchase) const {
    return std::ranges::any_of(_notes.Grants, [&purchase](const Grant& grant) {
        return grant.IsSaved && grant.ProductId == purchase.Id &&
               grant.TransactionId == purchase.TransactionId;
    });
}
