/*
 * Checks the binary record format in both directions: values are written and compared with bytes
 * assembled by hand, written and read back, or parsed from streams that are unusual, malformed or
 * damaged. assemble turns a readable notation of words into bytes, and boxed puts a single member
 * into a complete stream, so a case spells out just the part it is about. Streams that cannot be
 * read have to end in a FormatError, and many cases also pin down part of its message.
 */
#include "platform/formats/nrbf.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "platform/formats/json.h"
#include "platform/formats/sample_records.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Assembles a stream from words: "0a" is a byte, "#7" a 32-bit integer and "'Toy" a short text ('~' a space).
std::string assemble(const std::string& source) {
    std::string bytes;
    std::istringstream words(source);
    for (std::string word; words >> word;) {
        if (word[0] == '\'') {
            std::replace(word.begin(), word.end(), '~', ' ');
            // The quote takes up one character, so size() - 1 is the length of the text. It is
            // written as one byte, which limits texts here to 127 bytes: in the format's length
            // prefix the top bit says that another byte follows.
            bytes += static_cast<char>(word.size() - 1) + word.substr(1);
        } else if (word[0] == '#') {
            const std::int32_t number = std::stoi(word.substr(1));
            // Lowest byte first, so #258 becomes 02 01 00 00 and #-1 becomes ff ff ff ff.
            for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(number >> shift);
        } else {
            bytes += static_cast<char>(std::stoi(word, nullptr, 16));
        }
    }
    return bytes;
}

// The header names object 1 as the root, and the library record takes id 2, which the class
// records below refer to.
const std::string STREAM_START = "00 #1 #-1 #1 #0  0c #2 'Zummerby ";

// A stream whose root, a "Box", has the one member "Item" of any type.
std::string boxed(const std::string& item) {
    // The box itself is object 1 and the library is 2, so an item numbers its own objects from 3
    // unless a clash is what it tests.
    return assemble(STREAM_START + "05 #1 'Box #1 'Item 02 #2 " + item + " 0b");
}

struct Basket {
    Sample::Mood Temper = Sample::Mood::Calm;
    DateTime Woven;
    std::vector<std::optional<Sample::Toy>> Toys;
    std::array<int, 2> Size{};

    bool operator==(const Basket&) const = default;
    RECORD_FIELDS("Basket", Temper, Woven, Toys, Size)
};

}  // namespace

TEST(Nrbf, WritesAndReadsThePublishedLayout) {
    // Several values are recognisable in the bytes: 258 ticks are 02 01 and six zeros, and -4
    // tests the sign. The two empty toys side by side become one run, 0d 02. The second ball
    // reuses the class of object 7 and refers back to text 9.
    const Basket basket{
        Sample::Mood::Merry, {258}, {Sample::Toy{"ball", 1}, {}, {}, Sample::Toy{"ball", 2}}, {3, -4}};
    const std::string list = "'System.Collections.Generic.List`1[[Toy,~Zummerby]] ";
    // The enum is written in place as object 3, while lists, arrays, toys and texts are referred
    // to by 09 and follow in the order of their ids.
    const std::string stream = assemble(
        STREAM_START + "05 #1 'Basket #4 'Temper 'Woven 'Toys 'Size  04 00 03 07  'Mood #2  0d " + list +
        " 08  #2 "
        "   05 #3 'Mood #1 'value__ 00 08 #2 #7 "
        "   02 01 00 00 00 00 00 00  09 #4  09 #5 "
        "04 #4 " +
        list +
        " #3 '_items '_size '_version  04 00 00  'Toy[] #2  08 08   09 #6  #4 #0 "
        "0f #5 #2 08 #3 #-4 "
        "07 #6 00 #1 #4 04 'Toy #2  09 #7  0d 02  09 #8 "
        "05 #7 'Toy #2 'Name 'Wear 01 00 0b #2  06 #9 'ball  00 00 80 3f "
        "01 #8 #7  09 #9  00 00 00 40 "
        "0b");

    EXPECT_EQ(Nrbf::Write(basket), stream);
    EXPECT_EQ(Nrbf::Read<Basket>(stream), basket);
}

TEST(Nrbf, KeepsEverySortOfMember) {
    Sample::Pet pet = Sample::FullPet();
    // FullPet has four toys, so this adds 396 empty ones, a run too long for a count of one byte.
    pet.Toys.resize(400);
    // A length of 20,000 is over 16,383, the most that two length bytes of seven bits each can
    // hold.
    pet.Words.emplace_back(20'000, 'z');
    pet.Secret.days = {1, 2, 3};

    EXPECT_EQ(Nrbf::Read<Sample::Pet>(Nrbf::Write(pet)), pet);
    EXPECT_EQ(Nrbf::Read<Sample::Pet>(Nrbf::Write(Sample::Pet{})), Sample::Pet{});
}

TEST(Nrbf, ReadsWhatOtherWritersMayProduce) {
    // The first list has an array of four but a size of 1, so its three empty places must not show
    // up in the result. In the local date, the low bytes hold 10,000,000 ticks, which is one
    // second, and the 80 in the top byte marks the kind of time and must not count as ticks.
    const std::pair<const char*, const char*> cases[] = {
        // A list with spare room in its array.
        {"04 #3 'System.Collections.Generic.List`1[[System.String]] #3 '_items '_size '_version 06 00 00 08 "
         "08 "
         "09 #4 #1 #9  11 #4 #4 06 #5 'a 0d 03",
         R"(["a"])"},
        // Boxed primitives.
        {"09 #3  10 #3 #4  08 07 fe ff  08 03 c3 a9  08 05 '1.5  0a", R"([-2,"é","1.5",null])"},
        // A date marked as local time.
        {"08 0d 80 96 98 00 00 00 00 80", R"("0001-01-01T00:00:01")"},
        // A second library, and an unreferenced value with a negative id.
        {"0c #3 'Other  05 #-4 'Size #1 'value__ 00 08 #3 #5", "5"},
    };
    for (const auto& [item, json] : cases)
        EXPECT_EQ(Json::Print(Nrbf::Parse(boxed(item), "Box")["Item"]), json);
}

TEST(Nrbf, RefusesHostileStreams) {
    std::string nested;
    std::string doubling = "09 #10 ";
    // Each object reuses the class of the box, whose single member is then the next object. That
    // makes 4,990 levels in a flat, short text.
    for (int id = 10; id < 5000; ++id) nested.append("01 #").append(std::to_string(id)).append(" #1 ");
    // Each of these 28 arrays refers twice to the next one. The stream stays small, but following
    // each reference would unfold 2^28 values, so a limit on depth alone would not stop it.
    for (int id = 10; id < 38; ++id) {
        const std::string next = " 09 #" + std::to_string(id + 1);
        doubling.append(" 10 #").append(std::to_string(id)).append(" #2").append(next).append(next);
    }
    const std::pair<std::string, const char*> cases[] = {
        {"09 #1", "cyclic"},
        {"09 #77", "lacks object 77"},
        {"06 #1 'a", "object 1 twice"},
        {"01 #3 #3", "has not described"},
        {"06 #3 ff ff ff ff 07", "cut short"},
        {"06 #3 ff ff ff ff ff 01", "text length"},
        {"0f #3 #-1 08", "negative length"},
        {"10 #3 #2147483647 0e #2147483647", "too large"},
        {"10 #3 #2 0d 03", "overruns"},
        {"05 #3 'Wide #2147483647", "too large"},
        {"07 #3 02 #2 #9 #9 00 08", "one dimension"},
        {"08 0d ff ff ff ff ff ff ff 3f", "beyond the calendar"},
        {"15 #0", "unexpected record"},
        {"04 #3 'System.Collections.Generic.List`1 #2 '_items '_size 02 00 08  10 #4 #0 #1",
         "longer than its array"},
        {nested + "0a", "nested too deeply"},
        {doubling + " 10 #38 #0", "too large"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Nrbf::Parse(boxed(fault.first), "Box"); },
                    ThrowsMessage<FormatError>(HasSubstr(fault.second)));
    }
    EXPECT_THROW(Nrbf::Read<Sample::Toy>(Nrbf::Write(Sample::Pet{})), FormatError);
}

TEST(Nrbf, SurvivesDamageAtAnyByte) {
    const std::string whole = Nrbf::Write(Sample::FullPet());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // The end record is the last byte, so even the longest of these prefixes is incomplete and
        // has to be refused.
        EXPECT_THROW(Nrbf::Read<Sample::Pet>(whole.substr(0, at)), FormatError) << at;
        // An exclusive or with a value other than zero is sure to change the byte; ff inverts all
        // of its bits.
        for (const char flip : {'\x01', '\x08', '\xff'}) {
            std::string damaged = whole;
            damaged[at] ^= flip;
            try {
                Nrbf::Read<Sample::Pet>(damaged);
            } catch (const FormatError&) {
                // Either outcome is sound; any other exception, or a crash, is not.
            }
        }
    }
}
