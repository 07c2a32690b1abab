/*
 * Checks the JSON writer and reader against each other on sample records and against exact texts.
 * Values must survive the round trip unchanged, and faulty input must end in a FormatError that
 * names the path to the member at fault.
 */
#include "platform/formats/json.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>

#include "platform/formats/sample_records.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, WritesMembersInOrderAndReadsThemBack) {
    const std::string text = Json::Write(Sample::FullPet());

    // The numbers sit at the limits of their types, such as the lowest signed and the highest
    // unsigned 64-bit value, and 0.30000000000000004 needs all 17 digits to come back unchanged.
    EXPECT_EQ(text, R"({"IsFed":true,"Age":-3,"Level":4294967295,"Debt":-9223372036854775808,)"
                    R"("Hairs":18446744073709551615,"Weight":0.30000000000000004,)"
                    R"("Born":"2030-01-31T12:00:00.0000001","Temper":7,"Nickname":"Ёж","Favourite":null,)"
                    R"("Toys":[{"Name":"ball","Wear":0.1},null,null,{"Name":"rope","Wear":1.0}],)"
                    R"("Words":["a",""],"Scores":[4,5],"Secret":{}})");
    EXPECT_EQ(Json::Read<Sample::Pet>(text), Sample::FullPet());
}

TEST(Json, KeepsEveryDoubleExactly) {
    using Limits = std::numeric_limits<double>;
    for (const double number : {-0.0, 1e22, 1e23, 1.0 / 3, Limits::max(), Limits::denorm_min(),
                                Limits::infinity(), -Limits::infinity()}) {
        const double read = Json::Read<double>(Json::Write(number));
        // Compares bits, because -0.0 equals 0.0 as a number and a lost sign would go unnoticed.
        // NaN equals nothing, not even itself, so it is checked apart.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(number)) << number;
    }
    EXPECT_TRUE(std::isnan(Json::Read<double>(Json::Write(Limits::quiet_NaN()))));
}

TEST(Json, EscapesTextWithoutLosingIt) {
    const std::string text = "\"\\\n\x01 é金🐱";
    const std::string ascii = Json::Write(text, Json::Charset::Ascii);

    // The cat lies beyond 16 bits and needs a surrogate pair, d83d and dc31.
    EXPECT_EQ(ascii, R"("\"\\\n\u0001 \u00e9\u91d1\ud83d\udc31")");
    EXPECT_EQ(Json::Read<std::string>(ascii), text);
    EXPECT_EQ(Json::Read<std::string>(Json::Write(text)), text);
    // Invalid UTF-8 becomes replacement characters instead of an error: one for ff, two for the
    // pair c0 80, and one for the unfinished e9.
    EXPECT_EQ(Json::Print("\xff-\xc0\x80-\xe9"), R"("\ufffd-\ufffd\ufffd-\ufffd")");
}

TEST(Json, ReadsRowsWithMembersMissingExtraOrOutOfOrder) {
    const auto toys = Json::Read<std::vector<Sample::Toy>>(
        R"([{"Wear": 2, "Colour": [{}], "Name": "ball"}, {"Name": null}])");

    // The unknown Colour is skipped. In the second row the null name reads as empty, and the
    // missing Wear keeps its default of 1.
    EXPECT_EQ(toys, (std::vector<Sample::Toy>{{"ball", 2}, {"", 1}}));
}

TEST(Json, NamesTheMemberAtFault) {
    // Rows are counted from 0, so the second toy is row 1. The number given for Age is one above
    // the largest 32-bit int. The one for Debt exceeds even the signed 64-bit range, so it is
    // refused as not being a whole number.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Toys": [{}, {"Wear": "much"}]})", "Toys: row 1: Wear: expected a number"},
        {R"({"Age": 2147483648})", "Age: 2147483648 is out of range"},
        {R"({"Age": 1.5})", "Age: expected a whole number"},
        {R"({"Age": null})", "Age: expected a number"},
        {R"({"Level": -1})", "Level: -1 is out of range"},
        {R"({"Debt": 9223372036854775808})", "Debt: expected a whole number"},
        {R"({"Born": "soon"})", "Born: expected a date"},
        {"[]", "expected an object"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Json::Read<Sample::Pet>(fault.first); },
                    ThrowsMessage<FormatError>(HasSubstr(fault.second)));
    }
}

TEST(Json, RefusesTruncatedDeepAndOversizedText) {
    const std::string whole = Json::Write(Sample::FullPet());
    // Every shorter beginning has to fail, the empty text included.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(Json::Parse(whole.substr(0, length)), FormatError) << length;
    }
    EXPECT_THROW(Json::Parse(whole + "}"), FormatError);
    // The brackets balance, so only their depth can be the reason for refusal. Likewise the string
    // of 17 MiB below is well formed and fails by its size alone.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), FormatError);
    EXPECT_THROW(Json::Parse('"' + std::string(17 << 20, 'a') + '"'), FormatError);
}
