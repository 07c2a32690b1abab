#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/record.h"

class DataFolder;

// The test store's book: the purchases that are still unconfirmed, and those that the player owns for
// good. It holds at most one for each product, and every change is on the disk before it counts.
class StoreLedger {
public:
    static constexpr std::string_view FILE_NAME = "test_store.json";

    struct Purchase {
        std::string ProductId;
        std::string TransactionId;
        bool IsConsumable = false;
        bool IsConfirmed = false;

        RECORD_FIELDS("Purchase", ProductId, TransactionId, IsConsumable, IsConfirmed)
    };

    explicit StoreLedger(DataFolder& data);

    const std::vector<Purchase>& Purchases() const { return _book.Purchases; }
    bool Holds(std::string_view productId) const;

    // Nothing when the purchase cannot be written down.
    std::optional<Purchase> Add(std::string productId, bool isConsumable);

    // A consumable leaves the book with this.
    void Confirm(std::string_view transactionId);

private:
    struct Book {
        std::uint32_t Sold = 0;
        std::vector<Purchase> Purchases;

        RECORD_FIELDS("Book", Sold, Purchases)
    };

    bool commit(Book changed);

    DataFolder& _data;
    Book _book;
};
