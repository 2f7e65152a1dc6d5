/*
 * Steps a task queue and a dispatcher frame by frame and compares what has run so far. Entries
 * append letters to one string, which shows both what ran and in what order; endings go to the
 * fixture's list. A dot marks the queue's empty event.
 */
#include "core/tasks/task_queue.h"

#include "core/task_fixture.h"

namespace glitzway::tests {
namespace {

using namespace core;
using enum TaskEnding;
using ::testing::ElementsAre;

class Queue : public TaskFixture {
protected:
    TaskPtr Say(char letter) {
        return queue->EnqueueCall([this, letter] { said += letter; }, "say");
    }

    engine::Ref<TaskQueue> queue = Spawn<TaskQueue>();
    std::string said;
};

TEST_F(Queue, RunsQuickEntriesInOneFrameAndGoesOnAfterAFailureOrATimeout) {
    int steps = 0;
    Say('a');
    queue->Enqueue(Work(steps, 1, true), "broken")->Done += Record();
    Say('b');
    queue->Parallelize([] { return false; }, 0.1f, "slow")->Done += Record();
    Say('c');
    queue->QueueEmpty += [this] { said += '.'; };

    // The first step runs a, the routine that throws, and b. The predicate stays false, so the
    // slow entry and c remain: the running entry is part of the count.
    Step();
    EXPECT_EQ(said, "ab");
    EXPECT_EQ(queue->Count(), 2);
    Step(12);
    EXPECT_THAT(said, ::testing::StartsWith("abc.."));
    EXPECT_THAT(endings, ElementsAre(Exception, Timeout));
    EXPECT_EQ(queue->Count(), 0);
}

TEST_F(Queue, IsOnlySlowedByBeingInactiveAndStartsOnce) {
    queue->SetActive(false);
    Say('a');
    Say('b');
    queue->ManualStart();
    // The text is compared before the step, so the first pass shows that neither enqueuing nor
    // ManualStart ran an entry.
    for (std::string_view expected : {"", "a", "ab"}) {
        EXPECT_EQ(said, expected);
        Step();
    }
    EXPECT_EQ(Logged("ManualStart called when queue already handling!"), 1);
}

TEST_F(Queue, HandleAllRaisesNoDoneAndLeavesTheRestAfterAnException) {
    int steps = 0;
    Say('a')->Done += Record();
    queue->Enqueue(Work(steps, 3, true), "broken");
    Say('b');
    queue->QueueEmpty += [this] { said += '.'; };

    EXPECT_THROW(queue->HandleAll(), std::runtime_error);
    EXPECT_EQ(said, "a");
    queue->HandleAll();
    EXPECT_EQ(said, "ab.");
    EXPECT_TRUE(endings.empty());
}

using Dispatcher = EngineTest;

TEST_F(Dispatcher, RunsPostedActionsWhenTheyAreDueAndSurvivesOneThatThrows) {
    engine::Ref<MonoDispatcher> dispatcher = Spawn<MonoDispatcher>();
    std::string said;
    auto post = [&](char letter, int delay) { dispatcher->Post([&said, letter] { said += letter; }, delay); };
    post('a', 1);
    post('b', 3);
    dispatcher->Post([] { throw std::runtime_error("oops"); }, 0);
    post('c', -5);
    dispatcher->Post([&] { post('d', 0); }, 1);
    // Delays count in frames: -5, 0 and 1 fall due in the first step, in the order of posting.
    // There d is posted with delay 0 but waits for the second step, and b, with 3, comes in the
    // third.
    for (std::string_view expected : {"ac", "acd", "acdb", "acdb"}) {
        Step();
        EXPECT_EQ(said, expected);
    }
    EXPECT_EQ(Logged("Error in Dispatcher Action: oops"), 1);

    said.clear();
    dispatcher->actionsPerIteration = 2;
    for (char letter : std::string("vwxyz")) post(letter, 1);
    for (std::string_view expected : {"vw", "vwxy", "vwxyz"}) {
        Step();
        EXPECT_EQ(said, expected);
    }
}

}  // namespace
}  // namespace glitzway::tests
