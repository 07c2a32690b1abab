/*
 * Keeps purchases in memory and queues the whole book for writing after each change. A change
 * shows in memory at once and is undone by the write's callback if the write fails. The callbacks
 * reach the ledger through a weak pointer and do nothing once it is gone.
 */
#include "sandbox/store/store_ledger.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/formats/stored_record.h"

StoreLedger::StoreLedger(DataFolder& data) : _data(data), _book(LoadRecord<Book>(data, FILE_NAME)) {}

bool StoreLedger::Holds(std::string_view productId) const {
    return std::ranges::find(_book.Purchases, productId, &Purchase::ProductId) != _book.Purchases.end();
}

void StoreLedger::Add(std::string productId, bool isConsumable,
                      std::function<void(std::optional<Purchase>)> recorded) {
    // The first id is "test-000001". The counter is saved with the book and does not go back when
    // a purchase is undone, so the next sale gets a fresh number.
    const Purchase purchase{std::move(productId), fmt::format("test-{:06}", ++_book.Sold), isConsumable};
    _book.Purchases.push_back(purchase);
    commit([self = std::weak_ptr(_self), purchase, recorded = std::move(recorded)](bool written) {
        const auto ledger = self.lock();
        if (!ledger) return;
        if (!written) {
            // The entry is looked up by its id, as its position may have changed while the write
            // was pending.
            std::erase_if((*ledger)->_book.Purchases, [&purchase](const Purchase& kept) {
                return kept.TransactionId == purchase.TransactionId;
            });
        }
        recorded(written ? std::optional(purchase) : std::nullopt);
    });
}

// A confirmation that cannot be written down is taken back, as if the store had never heard it.
void StoreLedger::Confirm(std::string_view transactionId) {
    const auto purchase = std::ranges::find(_book.Purchases, transactionId, &Purchase::TransactionId);
    if (purchase == _book.Purchases.end() || purchase->IsConfirmed) return;
    // The copy is taken before the change, for the callback to restore, because erasing a
    // consumable invalidates the iterator.
    const Purchase unconfirmed = *purchase;
    purchase->IsConfirmed = true;
    if (purchase->IsConsumable) _book.Purchases.erase(purchase);
    commit([self = std::weak_ptr(_self), unconfirmed](bool written) {
        const auto ledger = self.lock();
        if (written || !ledger) return;
        auto& purchases = (*ledger)->_book.Purchases;
        // A purchase that is not consumable is still in the book, marked as confirmed, and would
        // otherwise appear twice.
        std::erase_if(purchases, [&unconfirmed](const Purchase& kept) {
            return kept.TransactionId == unconfirmed.TransactionId;
        });
        purchases.push_back(unconfirmed);
    });
}

void StoreLedger::commit(FileWriter::Done done) {
    QueueRecord(_data, FILE_NAME, _book, std::move(done));
}
