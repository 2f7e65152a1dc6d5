/*
 * Checks the value types by passing them through text: a struct described field by field is read
 * from JSON and written back, and numbers, characters and dates are parsed and printed. Bad JSON
 * is expected to throw JsonError, while a bad number or date gives an empty result. The date test
 * also changes the TZ variable of the whole process and removes it before it goes on.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/types/json.h"

namespace glitzway::engine {
namespace {

enum class Medal { None, Silver = 5, Gold };

// Gold is named without a value here, and the JSON test expects it to be written as 6, one past
// Silver's 5.
void DescribeEnum(EnumNames<Medal>& names) {
    names("None", Medal::None);
    names("Silver", Medal::Silver);
    names.InOrder({"Gold"});
}

struct Result {
    std::string id;
    std::optional<std::string> nickname;
    int weight = 100;
    float seconds = 0;
    Medal medal = Medal::None;
    DateTime when;
    Members<std::vector<std::int64_t>> rivals;

    // One description serves both reading and writing, so the order of the calls is the order of
    // the keys in the output. "won" has no member behind it: it is worked out from the medal when
    // written.
    void Describe(Fields& fields) {
        fields("id", id);
        fields("nickname", nickname);
        fields("weight", weight);
        fields("seconds", seconds);
        fields("medal", medal);
        fields("when", when);
        fields("rivals", rivals);
        fields.Computed("won", medal == Medal::Gold);
    }
};

TEST(JsonMapping, ReadsLenientlyAndWritesInFieldOrder) {
    // The keys come out of order and one is unknown. The number 7 becomes text, "0.1" becomes a
    // float, and a null weight keeps its default of 100. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so it would change if integers were read through one.
    auto result = FromJsonText<Result>(R"({"later": 1, "rivals": {"z": [9007199254740993], "a": null}, "id": 7,
        "seconds": "0.1", "medal": "Gold", "when": "2015-03-01T07:08:09.25", "weight": null})");
    EXPECT_EQ(ToJsonText(result),
              R"({"id":"7","nickname":null,"weight":100,"seconds":0.1,"medal":6,"when":"2015-03-01T07:08:09.25",)"
              R"("rivals":{"z":[9007199254740993],"a":[]},"won":true})");
    // A value without a name prints as its number.
    EXPECT_EQ(fmt::format("{} {}", result.medal, Medal(2)), "Gold 2");

    // The byte FF cannot occur in UTF-8, and writing it must still not throw.
    result.id = "\xFF";
    EXPECT_NO_THROW(ToJsonText(result));
}

TEST(JsonMapping, RefusesWhatCannotFit) {
    std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // 3000000000 is above the largest int, 2147483647, and 1e999 is beyond even a double. The deep
    // text nests 5000 arrays, which must end in the same exception and not in an exhausted stack.
    for (std::string text : {R"({"weight": 3000000000})", R"({"weight": "7.5"})", R"({"id": []})",
                             R"({"when": "soon"})", R"({"seconds": 1e999})", R"({"id": "cut)", "[]", deep.c_str()}) {
        EXPECT_THROW(FromJsonText<Result>(text), JsonError) << text.substr(0, 30);
    }
}

TEST(Text, NumbersParseWholeAndPrintWithoutLocale) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (auto bad : {"", "12a", "7.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (auto bad : {"0,5", "nan", "inf"}) EXPECT_FALSE(ParseFloat(bad)) << bad;

    // Halves round away from zero: 2.5 gives 3 and -1234567.25 gives .3 at the end. What rounds to
    // nothing loses its sign, and SignificantDigitsText then gives an empty text.
    const std::pair<std::string, std::string_view> cases[] = {{NumberText(12.5f), "12.5"},
                                                              {NumberText(-0.f), "0"},
                                                              {NumberText(1e20), "1E+20"},
                                                              {SignificantDigitsText(10, 1), "10"},
                                                              {SignificantDigitsText(0.5, 1), ".5"},
                                                              {SignificantDigitsText(-0.01, 1), ""},
                                                              {SignificantDigitsText(2.5, 0), "3"},
                                                              {GroupedText(-1234567.25, 1), "-1,234,567.3"},
                                                              {GroupedText(999), "999"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, BadBytesBecomeReplacementCharacters) {
    std::string copy;
    // C0 80 is an overlong form and E2 82 a sequence cut short. These four bytes become two
    // replacement characters, and the z after them must survive.
    for (std::string_view rest = "a\u00E9\u20AC\U0001F3AC\xC0\x80\xE2\x82z"; !rest.empty();)
        AppendCharacter(copy, TakeCharacter(rest));
    EXPECT_EQ(copy, "a\u00E9\u20AC\U0001F3AC\uFFFD\uFFFDz");
}

TEST(DateTime, SpansTheCalendarAndStopsAtItsEnds) {
    // A POSIX zone counts westwards, so EAST-9 is nine hours ahead of UTC: 20:00Z on 29 February
    // becomes 05:00 on 1 March. The C library sees the change after tzset.
    setenv("TZ", "EAST-9", 1);
    tzset();
    // Nine hours before the first moment lies outside the calendar, so the result stays at that
    // moment.
    EXPECT_EQ(DateTime().ToUtc(), DateTime());
    EXPECT_EQ(DateTime::Parse("2024-02-29T20:00:00Z"), DateTime(2024, 3, 1, 5));
    unsetenv("TZ");
    tzset();

    // An offset of -01:30 is behind UTC, so an hour and a half is added.
    EXPECT_EQ(DateTime::ParseUtc("2024-02-29 20:00-01:30"), DateTime(2024, 2, 29, 21, 30));
    EXPECT_EQ((DateTime(2015, 1, 1) + TimeSpan::FromDays(1e30)).ToIso(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ((DateTime(2015, 1, 1) - DateTime()).days(), 735598);
    // hh is the twelve-hour clock, on which seven minutes past midnight reads 12:07.
    EXPECT_EQ(DateTime(2024, 12, 31, 0, 7).Format("dd/MM hh:mm"), "31/12 12:07");
    EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
    for (auto bad : {"", "2023-02-29", "0000-01-01", "2024-01-01T24:00", "2024-01-01T10:00x"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace glitzway::engine
