/*
 * Pins the edge cases of the collection and text helpers: empty and overflowing input, repeated
 * keys, lazy ordering, eviction, dead subscribers, and text beyond ASCII. The tests build their
 * own small inputs. The cache test also moves the engine's frame clock, and ends by resetting the
 * engine's statics.
 */
#include <climits>
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/statics.h"
#include "util/collections/cache.h"
#include "util/collections/collection_extensions.h"
#include "util/collections/enumerable_extensions.h"
#include "util/collections/list_extensions.h"
#include "util/collections/ordered_enumerable.h"
#include "util/collections/pair.h"
#include "util/collections/weak_delegate_event.h"
#include "util/text/string_extensions.h"

namespace glitzway::util {
namespace {

using testing::ElementsAre;
using Row = Pair<int, char>;

TEST(Sequences, FoldsSurviveEmptinessOverflowAndNaN) {
    using namespace EnumerableExtensions;
    // The sum wraps around to the lowest int, and the maximum of nothing is that same lowest int.
    EXPECT_EQ(Sum(std::vector{INT_MAX, 1}), INT_MIN);
    EXPECT_EQ(Max(std::vector<int>()), INT_MIN);
    // A NaN on either side of the 2 shows that it is passed over wherever it stands.
    EXPECT_EQ(Max(std::vector<double>{NAN, 2, NAN}), 2);
    EXPECT_EQ(CalculateHash(std::vector{1, 2}), 33);
    EXPECT_EQ(ICollectionExtensions::ArrayString(std::vector{1, 2, 3}), "[1,2,3]");
    EXPECT_EQ(ICollectionExtensions::ArrayString(std::vector<int>()), "[]");
    EXPECT_EQ(ICollectionExtensions::ArrayString(std::optional<std::vector<int>>()), "null");
}

TEST(Sequences, DistinctKeepsTheFirstOfAKeyAndADictionaryTheLast) {
    std::vector<Row> rows{{1, 'a'}, {0, 'b'}, {1, 'c'}};
    EXPECT_THAT(EnumerableExtensions::SelectDistinct(rows, &Row::First), ElementsAre(rows[0], rows[1]));

    auto letters = EnumerableExtensions::ToDefaultingDictionary(rows, &Row::First, &Row::Second, '?');
    EXPECT_FALSE(letters.AddIfMissing(1, 'z'));
    EXPECT_EQ(letters[1], 'c');
    EXPECT_EQ(letters[7], '?');
    // The dictionary holds the keys 1 and 0, and taking away 0 leaves one. A size of 1 also shows
    // that reading the missing key 7 did not add it.
    EXPECT_EQ(DictionaryExtensions::Minus(letters, std::map<int, int>{{0, 9}}).size(), 1u);
}

TEST(Sequences, OrderingReadsItsSourceEachTime) {
    std::vector<Row> rows{{1, 'b'}, {1, 'c'}};
    auto ordered = IEnumerableExtensions::OrderBy(rows, &Row::First).ThenByDescending(&Row::Second);
    // Added after the ordering was built, and it may move the vector's storage, so the ordering
    // has to go back to the vector itself. Key 0 comes first, then 'c' before 'b' within key 1.
    rows.push_back({0, 'a'});
    EXPECT_THAT(ordered.ToList(), ElementsAre(rows[2], rows[1], rows[0]));
}

TEST(Sequences, ShufflingReachesEveryOrder) {
    std::set<std::string> orders;
    // With six equally likely orders, the chance that 300 shuffles miss one is about 1e-23. The
    // set sorts them, hence the alphabetical list below.
    for (int i = 0; i < 300; ++i) orders.insert(IListExtensions::Shuffle(std::string("abc")));
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST(Mappers, OnlyTheCachedOneKeepsItsAnswer) {
    int calls = 0;
    auto doubled = [&](int key) { return ++calls, key * 2; };
    DictionaryMapper<int, int> plain(doubled);
    CachedMapper<int, int> cached(doubled);
    // The sum is 4 + 4 + 6 + 6. The plain mapper computes twice and the cached one once, which
    // makes three calls.
    EXPECT_EQ(plain[2] + plain[2] + cached[3] + cached[3], 20);
    EXPECT_EQ(calls, 3);
}

TEST(Cache, EvictsTheRarestValueThatNobodyHolds) {
    std::vector<int> destroyed;
    MapCache<int, int> cache([](int key) { return key * 10; }, [&](int value) { destroyed.push_back(value); }, 3);
    cache.Get(1, true);
    for (int key : {2, 2, 2, 3, 3}) cache.Get(key, false);
    // Makes the entries so far older than the current frame, without which none of them could be
    // evicted.
    engine::Time::BeginFrame();

    EXPECT_EQ(cache.Get(4, false), 40);
    cache.ReleaseValue(10);
    for (int key : {5, 6, 7}) cache.Add(key);

    // Key 4 pushes out 30, used twice against three times for 20, while 10 is still held. Once
    // released, 10 goes next and then 20. By key 7 only entries of this frame are left, so nothing
    // more goes.
    EXPECT_THAT(destroyed, ElementsAre(30, 10, 20));
    EXPECT_EQ(cache.TryGetValue(4), 40) << "this frame's entries stay, and the cache grows";
    engine::ResetStatics();
}

TEST(WeakDelegateEvent, CallsOnlyTheLiving) {
    std::string calls;
    auto kept = std::make_shared<std::function<void()>>([&] { calls += "kept"; });
    WeakDelegateEvent<std::function<void()>> event;
    event.Add(kept);
    // The temporary pointer is the only owner, so this handler is dead before the first call.
    event.Add(std::make_shared<std::function<void()>>([&] { calls += "gone"; }));
    event.Invoke();
    event.Remove(kept);
    event.Invoke();
    EXPECT_EQ(calls, "kept");
}

TEST(Strings, KiloFormatShortensLargeNumbers) {
    struct Case {
        int number;
        std::string_view text;
    };
    // 10'250 gives 10.3K, so a half goes up and not to the even digit. The unit is chosen before
    // rounding, which is why 999'999 reads 1000.0K. A negative number is not shortened.
    for (auto [number, text] : {Case{-5000, "-5000"},
                                {999, "999"},
                                {1000, "1.000K"},
                                {10'150, "10.2K"},
                                {10'250, "10.3K"},
                                {999'999, "1000.0K"},
                                {1'000'000, "1.000M"},
                                {10'000'000, "10.0M"},
                                {INT_MAX, "2.147G"}}) {
        EXPECT_EQ(StringExtensions::KiloFormat(number), text);
    }
    EXPECT_EQ(StringExtensions::KiloFormat(999.9f), "999");
}

TEST(Strings, CountsCharactersRatherThanBytes) {
    // "café" has five bytes in UTF-8 but four characters, so it fits the limit of 4 uncut.
    EXPECT_EQ(StringExtensions::SSubstring("café", 4), "café");
    EXPECT_EQ(StringExtensions::SSubstring("café noir", 4), "café... TRUNCATED");
    EXPECT_EQ(StringExtensions::ToByteArray("café!"), "caf?!");
    EXPECT_EQ(StringExtensions::ToTitle("a STAR's naïve debut"), "A Star's Naïve Debut");
}

}  // namespace
}  // namespace glitzway::util
