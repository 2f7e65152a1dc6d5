/*
 * Checks events, signals and promises where listeners change them in the middle of a call. Each
 * listener adds a character to a shared string, so the string shows who was called, how often and
 * in what order. Several tests remove, replace or destroy the very object that is calling them,
 * and expect the call under way to finish with the listeners it began with.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "engine/events/promise.h"
#include "engine/events/signal.h"

namespace glitzway::engine {
namespace {

struct Ear : Object {
    Ear(std::string& heard, char mark) : heard(heard), mark(mark) {}
    virtual void Hear() { heard += mark; }
    void Shout() { heard += '!'; }

    std::string& heard;
    char mark;
};

// Doubles its mark, which shows that a delegate made from Ear::Hear calls the override.
struct KeenEar : Ear {
    using Ear::Ear;
    void Hear() override { heard += {mark, mark}; }
};

TEST(Event, RemovesTheLastEqualDelegateAndSkipsTheDead) {
    std::string heard;
    Ear a(heard, 'a');
    auto b = std::make_unique<KeenEar>(heard, 'b');
    Event<> event;
    event += {&a, &Ear::Hear};
    event += {b.get(), &Ear::Hear};
    // This closure is bound to b, so it falls silent with b although it never touches it.
    event += {b.get(), [&] { heard += 'c'; }};
    event += {&a, &Ear::Shout};
    event += {&a, &Ear::Hear};
    auto token = event.Add([&] { heard += 'd'; });
    auto fire = [&] { return heard.clear(), event(), heard; };
    EXPECT_EQ(fire(), "abbc!ad");

    // The delegate was added twice and only the later one goes: "abbc!ad" loses its last a, and
    // the d by its token.
    event -= {&a, &Ear::Hear};
    event -= token;
    EXPECT_EQ(fire(), "abbc!");
    b.reset();
    Ear inTheSameSlot(heard, 'x');
    // With b dead, both of its delegates are skipped. The new Ear is never called in its stead, or
    // an x would show.
    EXPECT_EQ(fire(), "a!");
}

TEST(Event, FiresASnapshotAndCopiesByValue) {
    std::string heard;
    Ear a(heard, 'a');
    auto event = std::make_unique<Event<>>();
    *event += [&] {
        // The parked copy runs this closure too, after the event is gone.
        if (!event) return;
        *event -= {&a, &Ear::Hear};
        *event += {&a, &Ear::Shout};
        // The event dies while it is calling. Its call still reaches Hear, and the copy, untouched
        // by the changes, does as well: one a each, and no Shout.
        event.reset();
    };
    *event += {&a, &Ear::Hear};
    Event<> parked = *event;
    (*event)();
    parked();
    EXPECT_EQ(heard, "aa");
}

TEST(Event, ChangesInNestedDispatchesNeverReachTheListsTheyAreReading) {
    std::string heard;
    Ear a(heard, 'a');
    Ear b(heard, 'b');
    Event<> event;
    int depth = 0;
    event += [&] {
        heard += '(';
        if (depth < 2) {
            ++depth;
            event();
            --depth;
        }
        event -= {&a, &Ear::Hear};
        event += {&a, &Ear::Hear};
        // Adds b if it is absent and removes it if present. Three nested calls toggle it three
        // times, so each round leaves it the other way round for the next.
        event.Contains({&b, &Ear::Hear}) ? event -= {&b, &Ear::Hear} : event += {&b, &Ear::Hear};
        heard += ')';
    };
    event += {&a, &Ear::Hear};
    // All three levels take their lists before the innermost makes its first change. In the second
    // round each therefore still calls b, although b has been removed by then.
    for (std::string_view expected : {"((()a)a)a", "((()ab)ab)ab", "((()a)a)a"}) {
        heard.clear();
        event();
        EXPECT_EQ(heard, expected);
    }
}

TEST(Event, AClosureThatLeftDuringADispatchIsLetGoByTheNextChangeEvenIfItComesBack) {
    struct Tripwire {
        Event<>& event;
        Ear& ear;
        // Runs when the closure is let go, so it adds to the event while the event is in the
        // middle of another change.
        ~Tripwire() { event += {&ear, &Ear::Shout}; }
    };
    for (bool whileACopyReadsTheList : {false, true}) {
        std::string heard;
        Ear a(heard, 'a');
        Event<> event;
        auto wire = std::make_shared<Tripwire>(event, a);
        const std::weak_ptr<Tripwire> watch = wire;
        Event<>::Handler once;
        // The closure takes over the only strong reference, so the watch expires exactly when the
        // closure is destroyed.
        once = event.Add([&, wire = std::exchange(wire, nullptr)] {
            heard += '1';
            event -= std::exchange(once, nullptr);
        });
        event += {&a, &Ear::Hear};
        event();
        EXPECT_EQ(heard, "1a");

        const Event<> parked = whileACopyReadsTheList ? event : Event<>();
        event += {&a, &Ear::Hear};
        EXPECT_TRUE(watch.expired()) << whileACopyReadsTheList;
        heard.clear();
        event();
        // The order of the new a and the tripwire's shout is left open, so only the characters are
        // compared.
        std::ranges::sort(heard);
        EXPECT_EQ(heard, "!aa") << whileACopyReadsTheList;
    }
}

TEST(Signal, AddsAListenerOnceAndClearsOneTimeListenersBeforeCallingThem) {
    std::string heard;
    Ear a(heard, 'a');
    Signal<> signal;
    signal.AddListener({&a, &Ear::Hear});
    signal.AddListener({&a, &Ear::Hear});
    signal.AddOnce([&] {
        heard += '1';
        // The one-time listener is already off the list here, or this would call it without end.
        // The first round gives "a1a", the second "a!" with the newly added shout, and the third
        // only "a".
        signal.Dispatch();
        signal.AddOnce({&a, &Ear::Shout});
    });
    signal.Dispatch();
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(heard, "a1aa!a");
}

TEST(Promise, SettlesOnceAndTellsEarlyAndLateListenersAlike) {
    for (bool succeed : {true, false}) {
        std::string heard;
        Promise<int> promise;
        auto listen = [&] {
            promise.Then([&](int value) { heard += std::to_string(value); })
                .Catch([&](const std::string& message) { heard += message; })
                .Finally([&] { heard += '.'; });
        };
        listen();
        succeed ? promise.Resolve(7) : promise.Reject("no");
        // The promise has settled, so neither of these changes the outcome. Listeners added
        // afterwards are told the first one at once.
        promise.Resolve(8);
        promise.Reject("late");
        listen();
        EXPECT_EQ(heard, succeed ? "7.7." : "no.no.");
    }
}

TEST(Promise, AListenerMayReplaceThePromiseThatIsSettling) {
    Promise<std::string> promise;
    std::string heard;
    // The first listener replaces the promise, yet the second must still get the text. The promise
    // left behind is a new one, hence pending.
    promise.Then([&](const std::string&) { promise = {}; }).Then([&](const std::string& text) { heard = text; });
    promise.Resolve("a text too long to be stored inline");
    EXPECT_EQ(heard, "a text too long to be stored inline");
    EXPECT_TRUE(promise.isPending());
}

}  // namespace
}  // namespace glitzway::engine
