#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_writer.h"
#include "platform/formats/record.h"

class DataFolder;

// The test store's book: the purchases that are still unconfirmed, and those that the player owns for
// good. It holds at most one for each product. The book is written on the data folder's writer, and a
// purchase counts once it is on the disk.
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

    // `recorded` hears of the purchase on a later frame once it is on the disk, or of nothing when it cannot
    // be written down; meanwhile the book holds it already.
    void Add(std::string productId, bool isConsumable, std::function<void(std::optional<Purchase>)> recorded);

    // A consumable leaves the book with this.
    void Confirm(std::string_view transactionId);

private:
    struct Book {
        std::uint32_t Sold = 0;
        std::vector<Purchase> Purchases;

        RECORD_FIELDS("Book", Sold, Purchases)
    };

    void commit(FileWriter::Done done = {});

    DataFolder& _data;
    Book _book;
    // The writer may tell of a write after the ledger is gone.
    std::shared_ptr<StoreLedger*> _self = std::make_shared<StoreLedger*>(this);
};
