#include "sandbox/store/store_ledger.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/formats/stored_record.h"

StoreLedger::StoreLedger(DataFolder& data) : _data(data), _book(LoadRecord<Book>(data, FILE_NAME)) {}

bool StoreLedger::Holds(std::string_view productId) const {
    return std::ranges::find(_book.Purchases, productId, &Purchase::ProductId) != _book.Purchases.end();
}

std::optional<StoreLedger::Purchase> StoreLedger::Add(std::string productId, bool isConsumable) {
    Book changed = _book;
    const Purchase purchase{std::move(productId), fmt::format("test-{:06}", ++changed.Sold), isConsumable};
    changed.Purchases.push_back(purchase);
    if (!commit(std::move(changed))) return std::nullopt;
    return purchase;
}

void StoreLedger::Confirm(std::string_view transactionId) {
    Book changed = _book;
    const auto purchase = std::ranges::find(changed.Purchases, transactionId, &Purchase::TransactionId);
    if (purchase == changed.Purchases.end() || purchase->IsConfirmed) return;
    purchase->IsConfirmed = true;
    if (purchase->IsConsumable) changed.Purchases.erase(purchase);
    commit(std::move(changed));
}

bool StoreLedger::commit(Book changed) {
    if (!SaveRecord(_data, FILE_NAME, changed)) return false;
    _book = std::move(changed);
    return true;
}
