/*
 * Pins how lenient JSON text, C++ values and the element tree turn into one another, and what the
 * observers of a container are told. Text enters through `DataElement::Parse`, is looked up and
 * converted through `DataHandle`, and leaves through `Save` or `ToString`. The two differ: `Save`
 * writes the tree anew, while `ToString` gives an unchanged parsed root back in its source text.
 * The last tests follow changes from an observable container to its subscribers.
 */
#include <cmath>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/elements/observable_data.h"
#include "util/elements/to_data_element.h"

namespace glitzway::util {
namespace {

// Uses `Save`, because `ToString` would return the source and show nothing of how the tree is
// written.
std::string Rewritten(const DataHandle& element) {
    std::string text;
    element->Save(text);
    return text;
}

TEST(Elements, ParsesLenientTextAndWritesStrictJson) {
    struct Case {
        std::string_view source, written;
    };
    // A parsed list drops its nulls while an object keeps them, and whatever follows the first
    // whole value is not read. Integers up to 2^96 - 1 keep every digit; the next one up is
    // refused in the test below. Half of a surrogate pair becomes U+FFFD.
    for (auto [source, written] : {
             Case{"{'b': 1, /* why */ \"a\": null, 'b': [true, []]} // and", R"({"b": [true, []], "a": null})"},
             {"[1, null, 2] {{ never read", "[1, 2]"},
             {"[0.1, 1e20, 0.00001, 7.0, 0.30000000000000004, -5]", "[0.1, 1E+20, 1E-05, 7, 0.30000000000000004, -5]"},
             {"[18446744073709551615, 79228162514264337593543950335]",
              "[18446744073709551615, 79228162514264337593543950335]"},
             {R"('it\'s "\n\u0001\\')", R"("it's \"\n\u0001\\")"},
             {R"("\ud83c\udfac \ud83c\u00e9")", "\"\U0001F3AC \uFFFD\u00E9\""},
         }) {
        EXPECT_EQ(Rewritten(DataElement::Parse(source)), written);
    }
}

TEST(Elements, RefusesMalformedTruncatedAndBottomlessText) {
    for (std::string text :
         {"", "null", "[1 2]", "[1,]", "{a: 1}", "{'a' 1}", "[1}", "1e999", "'\\q'", "79228162514264337593543950336"}) {
        EXPECT_THROW(DataElement::Parse(text), engine::JsonError) << text;
    }
    std::string_view whole = R"({"a": [-1.5e3, "\u0041", /* c */ true], "b": {}})";
    // Stops one short of the full size, so each text tried is a true beginning of a valid one and
    // must be refused.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(DataElement::Parse(whole.substr(0, size)), engine::JsonError) << size;
    }
    // Nesting this deep has to end in an error that can be caught, not in an exhausted stack.
    EXPECT_THROW(DataElement::Parse(std::string(100'000, '[')), engine::JsonError);
}

TEST(Elements, TellsAMissingMemberFromANullOne) {
    DataHandle config = DataElement::Parse("{'a': null, 'list': [4]}");

    // Lookups on something missing give something missing again, so a chain needs no checks on the
    // way. It reads as 0 or as an empty text but refuses to be a bool, whereas the null member
    // below reads as false.
    DataHandle missing = config["x"]["y"][3];
    EXPECT_TRUE(missing.IsNull());
    EXPECT_EQ(missing.As<int>(), 0);
    EXPECT_EQ(missing.As<std::string>(), "");
    EXPECT_THROW(missing.As<bool>(), InvalidConversion);

    EXPECT_TRUE(config.ContainsKey("a"));
    EXPECT_FALSE(config["a"]);
    EXPECT_FALSE(config["a"].As<bool>());
    EXPECT_THROW(config["list"][1], std::out_of_range);

    // Storing a missing value is accepted, and only writing the tree fails.
    config->Set("x", missing);
    EXPECT_THROW(config.ToString(), InvalidConversion);
}

TEST(Elements, ConvertsScalarsByValue) {
    EXPECT_EQ(DataHandle(" -12 ").As<int>(), -12);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(DataHandle(2.5).As<std::int64_t>(), 2);
    EXPECT_EQ(DataHandle(3.5).As<std::int64_t>(), 4);
    EXPECT_EQ(DataHandle(-128).As<std::int8_t>(), -128);
    EXPECT_EQ(DataHandle("1.5e1").As<float>(), 15);
    EXPECT_EQ(DataHandle(0.25).As<Decimal>().digits, "0.25");
    EXPECT_EQ(DataHandle(65).As<char32_t>(), U'A');
    EXPECT_EQ(DataHandle(true).As<std::string>(), "True");
    EXPECT_TRUE(DataHandle("TRUE").As<bool>());
    EXPECT_EQ(DataHandle().As<Uri>(), DataElement::ErrorUri());

    // A text with a fraction is not rounded as a double is, but refused.
    EXPECT_THROW(DataHandle("7.5").As<int>(), FormatError);
    EXPECT_THROW(DataHandle(128).As<std::int8_t>(), std::overflow_error);
    EXPECT_THROW(DataHandle(-1).As<std::uint64_t>(), std::overflow_error);
    EXPECT_THROW(DataHandle(NAN).As<int>(), std::overflow_error);
    EXPECT_THROW(DataHandle(U'A').As<double>(), InvalidConversion);
    EXPECT_THROW(DataHandle("2026-01-01").As<engine::DateTime>(), InvalidConversion);
}

TEST(Elements, KeepsItsSourceTextUntilSomethingInsideChanges) {
    std::string source = "{ 'a' : { 'x' : 1 } }\n";
    DataHandle root = DataElement::Parse(source);
    EXPECT_EQ(root["a"].ToString(), R"({"x": 1})");
    EXPECT_EQ(root.ToString(), source);

    // The change is one level down, yet the root must give up its kept text too, or it would print
    // the old content. JSON has no NaN, so it is written as a text.
    root["a"]->Set("y", NAN);
    EXPECT_EQ(root.ToString(), R"({"a": {"x": 1, "y": "NaN"}})");
}

TEST(Elements, MergesShallowlyAndTheFirstWins) {
    DataHandle first = DataElement::Parse("{'a': 1, 'b': {'x': 1}}");
    DataHandle second = DataElement::Parse("{'b': {'y': 2}, 'c': 3}");
    first->Merge(second);
    // `b` exists in both, so the first one's stays whole and `y` is not taken over.
    EXPECT_EQ(first.ToString(), R"({"a": 1, "b": {"x": 1}, "c": 3})");
    EXPECT_EQ(first["c"], second["c"]);
}

TEST(Elements, BuildsTreesFromValuesAndStreamsDates) {
    using Times = std::vector<std::optional<engine::DateTime>>;
    // Unlike a null in parsed text, an empty optional keeps its place in the list.
    DataHandle tree = ToDataElement(std::map<std::string, Times>{{"at", {engine::DateTime(2026, 1, 2), std::nullopt}}});
    std::ostringstream stream;
    tree->Save(stream);
    EXPECT_EQ(stream.str(), R"({"at": ["2026-01-02T00:00:00", null]})");
    // A tree with a date can be saved to a stream, but not turned into a string this way.
    EXPECT_THROW(tree.ToString(), std::logic_error);
}

struct Watcher : engine::Object {
    void OnChanged(const DataElement&, CollectionAction action, std::span<const DataHandle> gone,
                   std::span<const DataHandle> come) {
        // Notes the action's number, then how many elements went and how many came: "3 -1 +1" is
        // one replaced by another.
        seen.push_back(fmt::format("{} -{} +{}", static_cast<int>(action), gone.size(), come.size()));
    }
    std::vector<std::string> seen;
};

TEST(ObservableData, TellsEachSubscriberOnceUntilItLeaves) {
    ObservableDataArray array;
    Watcher leaving, staying;
    array.Subscribe({&leaving, &Watcher::OnChanged});
    // The second subscription of the same watcher must not count, or it would note the added range
    // twice.
    array.Subscribe({&leaving, &Watcher::OnChanged});
    array.Subscribe({&staying, &Watcher::OnChanged});
    array.AddRange({1, 2, 3});
    array.UnSubscribe(leaving);
    array.Set(0, 4);
    array.RemoveAt(0);
    // Two of the three elements are left by now, hence "-2" in the last entry.
    array.Clear();

    EXPECT_THAT(leaving.seen, testing::ElementsAre("0 -0 +3"));
    EXPECT_THAT(staying.seen, testing::ElementsAre("0 -0 +3", "3 -1 +1", "2 -1 +0", "4 -2 +0"));
}

TEST(ObservableData, ARetainedSubscriptionEndsWithItsRetainer) {
    ObservableDataObject object;
    int calls = 0;
    {
        Retainer<ObservableDataObject::Handler> retainer;
        object.Subscribe(retainer, [&](const auto&...) { ++calls; });
        object.Add("a", 1);
    }
    // The retainer died with the block above while the object lives on, so only the `Add` is
    // counted.
    object.Remove("a");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace glitzway::util
