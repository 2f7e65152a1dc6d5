/*
 * Starts tasks from a factory, steps frames by hand and compares the endings that the fixture
 * recorded. Start takes a task's first step itself, later steps come with the frames, and Handle
 * runs a task through without frames; the expected counts rest on that. Times are checked in
 * frames: a limit of 0.51 s ends after 31, as 30 frames of a sixtieth of a second make 0.50 s and
 * 31 make 0.517 s.
 */
#include "core/task_fixture.h"
#include "core/tasks/controller_task.h"

namespace glitzway::tests {
namespace {

using namespace core;
using enum TaskEnding;
using ::testing::ElementsAre;
using Tasks = TaskFixture;

TEST_F(Tasks, OneThatNobodyHoldsRunsToItsEndAndIsThenFreed) {
    int steps = 0;
    // Weak pointers do not keep the tasks alive, so something else must hold a running task, and
    // an expired pointer afterwards proves that nothing holds it any longer.
    std::vector<std::weak_ptr<ITask>> tasks{
        factory->FromEnumerableAction(Work(steps, 3))->Start(Record()),
        factory->GetWaiter(0.1f, 2)->Start(Record()),
        factory->Serialize({factory->GetWaiter(0, 1), factory->NullTask()})->Start(Record()),
        factory->Parallelize({factory->GetWaiter(0, 4), factory->NullTask()})->Start(Record()),
    };
    EXPECT_EQ(steps, 1);
    Step(12);
    EXPECT_THAT(endings, ElementsAre(Done, Done, Done, Done));
    for (const auto& task : tasks) EXPECT_TRUE(task.expired());
}

TEST_F(Tasks, CancelActsAfterOneMoreStepUnlessThatStepFinishes) {
    // Start takes step 1 and the next frame takes step 2 in spite of Cancel. A routine of length 2
    // finishes in that step and reports Done; one of length 9 is cut off there.
    for (auto [length, ending] : {std::pair{2, Done}, {9, Cancelled}}) {
        endings.clear();
        int steps = 0;
        factory->FromEnumerableAction(Work(steps, length))->Start(Record())->Cancel();
        EXPECT_EQ(FramesUntilEnding(), 1);
        EXPECT_EQ(steps, 2);
        EXPECT_THAT(endings, ElementsAre(ending));
    }
}

TEST_F(Tasks, ATimeoutIsInGameTimeAndOutlastsARestart) {
    TaskPtr task = factory->FromPredicate([] { return false; }, "never")->Start(Record(), 0.51f);
    EXPECT_EQ(FramesUntilEnding(), 31);
    // Neither a handler nor a limit is passed, yet Timeout is recorded again before another frame:
    // both carry over, and the limit is still used up.
    task->Start();
    EXPECT_THAT(endings, ElementsAre(Timeout, Timeout));
}

TEST_F(Tasks, AnExceptionFollowsTheFactorysPolicy) {
    int steps = 0;
    factory->FromEnumerableAction(Work(steps, 3, true))->Start(Record());
    Step(3);
    EXPECT_THAT(endings, ElementsAre(Exception));
    EXPECT_EQ(Logged("Tasks:exception raised by task [] during iteration #3: broken work"), 1);

    factory->exceptionHandling = ExceptionHandling::Ignore;
    // The counter stands at 3 and goes to 4, which is not below 1, so the routine throws in its
    // first step, inside Start.
    factory->FromEnumerableAction(Work(steps, 1, true))->Start(Record());
    EXPECT_EQ(Logged(":Notice:"), 1);

    factory->exceptionHandling = ExceptionHandling::Raise;
    TaskPtr raised = factory->FromEnumerableAction(Work(steps, 1, true))->Start(Record());
    EXPECT_EQ(engine::Console().TakeUncaught().size(), 1u);
    EXPECT_EQ(raised->State(), TaskState::Started);
    // One ending each from the first task and the ignored failure; the raised one adds none.
    EXPECT_EQ(endings.size(), 2u);
}

TEST_F(Tasks, HandleTakesEveryStepAtOnce) {
    int steps = 0;
    TaskPtr task = factory->FromEnumerableAction(Work(steps, 5));
    task->Done += Record();
    EXPECT_EQ(task->Handle(), Done);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(task->State(), TaskState::Ready);
    EXPECT_TRUE(endings.empty());

    TaskPtr wait = factory->GetWaiter(5, 10);
    wait->Done += Record();
    EXPECT_EQ(wait->Handle(), Done);
    EXPECT_THAT(endings, ElementsAre(Done));
}

TEST_F(Tasks, AControllerThatEndsItselfReportsThatEndingOnce) {
    struct GivingUp : ControllerTask {
        explicit GivingUp(ITaskFactory& factory) : ControllerTask(factory) {}
        void OnCancel() override {}
        engine::Coroutine Controller() override {
            co_yield engine::NextFrame{};
            // The routine returns normally right after this, which must not add a Done to the
            // Cancelled.
            InvokeDone(Cancelled);
        }
    };
    std::make_shared<GivingUp>(*factory)->Start(Record());
    Step(3);
    EXPECT_THAT(endings, ElementsAre(Cancelled));
    EXPECT_EQ(std::make_shared<GivingUp>(*factory)->Handle(), Cancelled);
}

TEST_F(Tasks, AnOperationIsNotLookedAtInTheFirstStep) {
    struct Finished : engine::Operation {
        bool isDone() const override { return true; }
    };
    OperationPtr operation = std::make_shared<Finished>();
    // The operation is already finished, but the first step does not ask it, so a limit of 0 runs
    // out first.
    factory->FromAsyncOperation(operation)->Start(Record(), 0);
    factory->FromAsyncOperation(operation)->Start(Record());
    EXPECT_THAT(endings, ElementsAre(Timeout));
    Step();
    EXPECT_THAT(endings, ElementsAre(Timeout, Done));
}

TEST_F(Tasks, GroupsGoOnWhenAMemberFails) {
    int steps = 0;
    auto members = [&] {
        return std::vector{factory->NullTask(), factory->FromEnumerableAction(Work(steps, 1, true)),
                           factory->NullTask()};
    };
    factory->Serialize(members())->Start(Record());
    // The series takes a frame for each of its three members, while the parallel group below ends
    // within Start.
    EXPECT_EQ(FramesUntilEnding(), 3);
    factory->Parallelize(members())->Start(Record());
    EXPECT_THAT(endings, ElementsAre(Done, Done));
}

TEST_F(Tasks, StoppingASeriesCancelsTheRunningMemberAndDropsTheRest) {
    for (TaskEnding reason : {Cancelled, Timeout}) {
        endings.clear();
        TaskPtr running = factory->FromPredicate([] { return false; }, "");
        TaskPtr last = factory->NullTask();
        running->Done += Record();
        TaskPtr series = factory->Serialize({factory->NullTask(), running, last});
        series->Start(Record(), reason == Timeout ? 0.1f : kNoTimeout);
        Step(2);
        if (reason == Cancelled) series->Cancel();
        Step(10);
        // The series reports its own ending before that of the member it cancels, as the Timeout
        // pass shows.
        EXPECT_THAT(endings, ElementsAre(reason, Cancelled));
        EXPECT_EQ(last->State(), TaskState::Ready);
    }

    TaskPtr series = factory->Serialize({factory->GetWaiter(1, 0)});
    series->Cancel();
    EXPECT_EQ(series->Handle(), Cancelled);
}

TEST_F(Tasks, CombinedRoutinesEndAtTheRightStep) {
    int a = 0, b = 0, c = 0;
    std::vector<std::function<void()>> calls(3, [] {});
    struct Case {
        RoutineFactory combined;
        int steps;
    };
    // Work of n steps yields n - 1 times, and the number taken is the yields plus one. In series,
    // 1, 2 and 5 give 0 + 1 + 4 yields, so 6; in parallel the longest gives 4 and the group adds
    // one, so 6 again.
    for (const auto& [combined, steps] : {
             Case{EnumerableAction::Parallelize({Work(a, 1), Work(b, 2), Work(c, 5)}), 6},
             Case{EnumerableAction::Serialize(std::vector{Work(a, 1), Work(b, 2), Work(c, 5)}), 6},
             Case{EnumerableAction::Serialize(std::vector<RoutineFactory>{}), 1},
             Case{EnumerableAction::Concat(Work(a, 3), Work(b, 1)), 3},
             Case{[&] { return EnumerableAction::FromActions(calls); }, 4},
         }) {
        a = b = c = 0;
        int taken = 1;
        for (engine::Coroutine routine = combined(); routine.Step();) ++taken;
        EXPECT_EQ(taken, steps);
    }
}

engine::Coroutine Sleep(float seconds) {
    co_yield engine::Seconds{seconds};
}

TEST_F(Tasks, AnActionsWaitsAreHonouredAndItsResultDelivered) {
    RoutineFactory nap = [] { return Sleep(0.25f); };
    auto action = EnumerableAction::Create<int>(EnumerableAction::Concat(nap, nap), [] { return 42; });
    std::shared_ptr<IResultTask<int>> task = factory->FromEnumerableAction(action);
    task->Start(Record());
    EXPECT_NEAR(FramesUntilEnding(), 30, 2);
    EXPECT_EQ(task->Result(), 42);
}

TEST_F(Tasks, ARoutineCanWaitForOne) {
    TaskPtr task = factory->GetWaiter(0, 3);
    engine::CoroutineHandle patient = factory->Wait(task);
    // Wait does not start the task. With a limit of 0 it is over at once; without one it goes on
    // until StartWait below runs the task, which ends both waits.
    EXPECT_TRUE(factory->Wait(task, 0)->isDone());
    Step(5);
    EXPECT_FALSE(patient->isDone());

    engine::CoroutineHandle both = factory->Concat(factory->StartWait(task), patient);
    Step(2);
    EXPECT_FALSE(both->isDone());
    Step(4);
    EXPECT_TRUE(both->isDone());
}

}  // namespace
}  // namespace glitzway::tests
