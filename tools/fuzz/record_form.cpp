/*
 * Mutates a stored record by its values instead of its bytes. MutateRecord reads the input through
 * the given form, turns the state into a tree of values, lets Spoiler copy that tree with some
 * leaves replaced, and writes the result in the same form. When this is not tried or yields
 * nothing that fits, libFuzzer's own mutation of the bytes takes its place.
 */
#include "fuzz/record_form.h"

#include <algorithm>
#include <limits>

#include "core/save/game_state.h"
#include "platform/formats/format_error.h"
#include "platform/formats/stored_type.h"
#include "platform/system/random.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

template <class Number>
using Limits = std::numeric_limits<Number>;

constexpr std::int32_t ODD_INTEGERS[] = {0,
                                         1,
                                         -1,
                                         2,
                                         5,
                                         9,
                                         10,
                                         26,
                                         27,
                                         110,
                                         170,
                                         200,
                                         250,
                                         308,
                                         -400,
                                         1'000'000,
                                         Limits<std::int32_t>::max(),
                                         Limits<std::int32_t>::min()};
// These are 64 bits wide, so an exponent can lie beyond what 32 bits hold.
constexpr std::int64_t ODD_EXPONENTS[] = {0,
                                          -1,
                                          38,
                                          308,
                                          -400,
                                          5000,
                                          Limits<std::int32_t>::max(),
                                          Limits<std::int64_t>::max(),
                                          Limits<std::int64_t>::min()};
constexpr double ODD_REALS[] = {
    0, 1, -1, 0.5, 1e-45, 1e9, 3e38, 1e308, -1e308, Limits<double>::infinity(), Limits<double>::quiet_NaN()};
constexpr int ODD_YEARS[] = {1, 1970, 2030, 2031, 9999};

// Copies a record, with one in so many of its values set to something at or beyond a limit.
class Spoiler {
public:
    Spoiler(Random& random, int rarity) : _random(random), _rarity(rarity) {}

    // The name is passed on so that spoil can tell exponents from other integers. Items of an
    // array come without one.
    Value Copy(const Value& value, std::string_view name = {}) {
        if (value.GetKind() == Value::Kind::Object) return copyObject(value);
        if (value.GetKind() == Value::Kind::Array) return copyArray(value);
        return strikes() ? spoil(value, name) : value;
    }

private:
    // The upper bound is never drawn, which anyOf relies on for its index. A rarity of 4 thus
    // draws 0 to 3 and strikes one time in four.
    bool strikes() { return _random.Int(0, _rarity) == 0; }

    template <class Item, std::size_t COUNT>
    Item anyOf(const Item (&items)[COUNT]) {
        return items[_random.Int(0, COUNT)];
    }

    Value copyObject(const Value& object) {
        Value copy = Value::Object();
        for (const std::string& name : object.Names()) copy.Add(name, Copy(object[name], name));
        return copy;
    }

    // Items may be left out or repeated.
    Value copyArray(const Value& array) {
        Value copy = Value::Array();
        for (const Value& item : array.Items()) {
            // A strike draws 0, 1 or 2 copies. Each copy is made anew, so two of them can differ
            // in what is spoiled.
            for (int times = strikes() ? _random.Int(0, 3) : 1; times > 0; --times) copy.Append(Copy(item));
        }
        return copy;
    }

    Value spoil(const Value& value, std::string_view name) {
        switch (value.GetKind()) {
            case Value::Kind::Bool: return !value.AsBool();
            case Value::Kind::Integer:
                return name.ends_with("exponent") ? anyOf(ODD_EXPONENTS) : anyOf(ODD_INTEGERS);
            // The cast wraps negatives around: -1 becomes 4294967295.
            case Value::Kind::Unsigned: return static_cast<std::uint32_t>(anyOf(ODD_INTEGERS));
            case Value::Kind::Single: return static_cast<float>(anyOf(ODD_REALS));
            case Value::Kind::Double: return anyOf(ODD_REALS);
            case Value::Kind::Date: return DateTime::FromCivil(anyOf(ODD_YEARS), 1, 15);
            default: return "";
        }
    }

    Random& _random;
    int _rarity;
};

}  // namespace

std::optional<GameState> RecordForm::TryRead(std::string_view bytes) const {
    try {
        // Other exceptions pass through, so that a reader failing in an unforeseen way still stops
        // the fuzzer.
        return Read(bytes);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::size_t MutateRecord(const RecordForm& form, std::uint8_t* data, std::size_t size, std::size_t maxSize,
                         unsigned seed) {
    Random random(seed);
    const auto state = random.Int(0, 2) == 0 ? form.TryRead(AsText(data, size)) : std::nullopt;
    // Rarities are powers of two from 4 to 64: some mutations spoil a good part of the record,
    // others hardly a value.
    Spoiler spoiler(random, 4 << random.Int(0, 5));
    const std::string bytes = state ? form.Write(FromValue<GameState>(spoiler.Copy(ToValue(*state)))) : "";
    // Nothing has been written to data yet, so the fallback still mutates the original input. It
    // also takes over when the spoiled record outgrows the buffer.
    if (bytes.empty() || bytes.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    return std::ranges::copy(bytes, data).out - data;
}
