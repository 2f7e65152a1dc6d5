/*
 * Checks when the routine manager runs, delays, flushes and drops its routines. An Actor's
 * routines add letters to one string, and Transcript steps the engine and adds a bar after each
 * frame, so that a string such as "a|b|" shows both the order and the frame of every step. A
 * routine begun with Start says nothing until the next frame, whereas startRoutineAsap runs it to
 * its first wait at once.
 */
#include "util/routines/routine_manager.h"

#include "support/engine_test.h"

namespace glitzway::util {
namespace {

using namespace engine;

/// Writes a letter at each step of its routines.
struct Actor : Object {
    // The coroutine reads and writes this actor whenever it resumes, so the actor must outlive it.
    Coroutine Say(char before, Wait wait, char after) {
        said += before;
        co_yield wait;
        said += after;
    }
    Coroutine Greet() { return Say('h', NextFrame{}, 'i'); }
    Coroutine Run(std::function<void()> action) {
        action();
        co_return;
    }

    std::string said;
};

class RoutineManagerTest : public tests::EngineTest {
protected:
    RoutineHandle Start(Coroutine run) { return RoutineManager::Core().startRoutine(actor, std::move(run)); }

    /// What is said in each of the next frames, with a bar after each.
    std::string Transcript(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            actor.said += '|';
        }
        // Taking the text leaves it empty, so the next transcript holds only what is said from
        // then on.
        return std::exchange(actor.said, "");
    }

    Actor actor;
};

TEST_F(RoutineManagerTest, EachWaitLastsItsFrames) {
    struct Case {
        Wait wait;
        std::string_view transcript;
    };
    // A wait of three frames puts b three frames after a, and 0.05 seconds comes to the same.
    // Negative waits last one frame, like NextFrame.
    for (const auto& [wait, transcript] : std::vector<Case>{{NextFrame{}, "a|b|||"},
                                                            {Frames{3}, "a|||b|"},
                                                            {Frames{-9}, "a|b|||"},
                                                            {Seconds{0.05f}, "a|||b|"},
                                                            {Seconds{-9}, "a|b|||"}}) {
        RoutineHandle routine = Start(actor.Say('a', wait, 'b'));
        EXPECT_EQ(Transcript(4), transcript);
        EXPECT_TRUE(routine->finished);
    }
}

TEST_F(RoutineManagerTest, AnImmediateStartOnAFreshSchedulerStillWaits) {
    // A second passes before this test first uses the scheduler. The wait must still count two
    // frames from the start of the routine, not from the start of the clock.
    StepSeconds(1);
    RoutineManager::Core().startRoutineAsap(actor, actor.Say('a', Frames{2}, 'b'));
    EXPECT_EQ(actor.said, "a");
    EXPECT_EQ(Transcript(2), "a|b|");
}

TEST_F(RoutineManagerTest, NewestGoesFirstAndMayDestroyTheNextWithoutLosingThePass) {
    Start(actor.Say('a', NextFrame{}, 'b'));
    RoutineHandle victim = Start(actor.Greet());
    Start(actor.Run([&] {
        // The victim is next in line in the same pass. It never says h, but the pass must still
        // reach the oldest routine, which says a. The routine started here waits for the next
        // frame, where it goes first as the newest: xb.
        RoutineManager::destroyRoutine(victim);
        Start(actor.Say('x', NextFrame{}, 'y'));
    }));
    Start(actor.Say('1', victim, '2'));

    EXPECT_EQ(Transcript(3), "1a|xb|y|");
    // Destroying is not finishing, so the routine that waits for the victim never says 2.
    EXPECT_FALSE(victim->finished);
}

TEST_F(RoutineManagerTest, FlushingIgnoresWaitsAndPausesAndReleasesWaiters) {
    RoutineHandle slow = Start(actor.Say('a', Frames{2}, 'b'));
    Start(actor.Say('1', slow, '2'));
    Step();
    RoutineManager::pauseRoutine(slow);
    // The 1a comes from the single step before; the three paused frames add only bars.
    EXPECT_EQ(Transcript(3), "1a|||");

    // The flush says b at once, though the routine is paused. Its waiter is released but only
    // resumes in the next step.
    RoutineManager::flushRoutine(slow);
    EXPECT_EQ(Transcript(1), "b2|");
}

TEST_F(RoutineManagerTest, ASequenceSkipsEmptyEntriesAndCanBeFlushed) {
    RoutineSource greet(&actor, &Actor::Greet);
    RoutineManager::Core().startRoutineSequence({{}, greet, {}, greet});
    // Empty entries take up no frame. The second greeting starts in the frame after the first one
    // ends.
    EXPECT_EQ(Transcript(5), "h|i|h|i||");

    auto sequence = RoutineManager::Core().startRoutineSequence({greet, greet});
    Step();
    // One h was said in the step before; the flush finishes that greeting and runs the whole of
    // the next.
    RoutineManager::Core().flushRoutineSequence(sequence);
    EXPECT_EQ(Transcript(2), "hihi||");
}

TEST_F(RoutineManagerTest, ReplayingStartsOver) {
    // Replaying needs a source that can make the coroutine again, so this passes the object and
    // its method. The first h is said here and the second in the next step.
    RoutineHandle routine = RoutineManager::Core().startRoutineAsap({&actor, &Actor::Greet});
    RoutineManager::Core().replayRoutine(routine);
    EXPECT_EQ(Transcript(2), "hh|i|");
    EXPECT_TRUE(routine->finished);
}

TEST_F(RoutineManagerTest, AnUnknownWaitIsReportedAndTheRoutineGoesOn) {
    Start(actor.Say('a', EndOfFrame{}, 'b'));
    EXPECT_EQ(Transcript(2), "a|b|");
    EXPECT_EQ(Console().TakeUncaught().size(), 1u);
    EXPECT_EQ(Logged("RoutineManager: Unexpected coroutine yield type: EndOfFrame"), 1);
}

TEST_F(RoutineManagerTest, ARoutineEndsWithItsOwnerAndWithItsScene) {
    auto owner = std::make_unique<Actor>();
    // The actor speaks but the other object owns the routine. The actor lives on, so an i would
    // show up if the flush still ran the orphan.
    RoutineHandle orphan = RoutineManager::Core().startRoutineAsap(*owner, actor.Greet());
    owner.reset();
    RoutineManager::flushRoutine(orphan);
    Start(actor.Say('a', Frames{3}, 'b'));
    LoadScene("Next", "{}");

    // The h was said at the immediate start. The second routine still says a, but b never comes,
    // because the scene has changed by then.
    EXPECT_EQ(Transcript(4), "ha||||");
    EXPECT_FALSE(RoutineManager::Core().hasRoutines());
}

}  // namespace
}  // namespace glitzway::util
