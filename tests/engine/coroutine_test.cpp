/*
 * Runs coroutines on spawned behaviours, steps the engine frame by frame and compares the frames
 * at which they went on. The helpers take any kind of wait, another coroutine included, and push
 * the frame number into a list the tests share. A test therefore clears that list before each
 * case, and an entry missing or too many tells which coroutine ran.
 */
#include "support/engine_test.h"

namespace glitzway::engine {
namespace {

class Coroutines : public tests::EngineTest {
protected:
    /// Waits, and then notes the frame.
    Coroutine After(Wait wait) {
        co_yield wait;
        frames.push_back(Time::frameCount());
    }

    // The second wait is made only once the first is over, so two entries show that waits follow
    // one another without losing a frame.
    Coroutine Twice(Wait wait) {
        co_yield After(wait);
        co_yield After(wait);
    }

    static Coroutine Throwing() {
        co_yield NextFrame{};
        throw std::runtime_error("oops");
    }

    Ref<Behaviour> host = Spawn<Behaviour>();
    std::vector<int> frames;
};

TEST_F(Coroutines, EachWaitTakesItsTime) {
    struct Case {
        Wait wait;
        float timeScale;
        std::vector<int> frames;
    };
    // At 60 frames a second, half a second is 30 frames, and so is a quarter at half speed. Scaled
    // seconds never pass at time scale 0. An empty coroutine is over at once, so both notes fall
    // in frame 0, before the first step.
    const Case cases[] = {{NextFrame{}, 0, {1, 2}},     {Frames{3}, 1, {3, 6}},
                          {Seconds{0.5f}, 1, {30, 60}}, {Seconds{0.25f}, 0.5f, {30, 60}},
                          {Seconds{0.1f}, 0, {}},       {UnscaledSeconds{0.5f}, 0, {30, 60}},
                          {EndOfFrame{}, 1, {1, 2}},    {Coroutine(), 1, {0, 0}}};
    for (const Case& each : cases) {
        Restart();
        frames.clear();
        Time::SetTimeScale(each.timeScale);
        Spawn<Behaviour>()->StartCoroutine(Twice(each.wait));
        Step(70);
        EXPECT_EQ(frames, each.frames) << "case " << &each - cases;
    }
}

// The other coroutine is ended by its handle, by its name, with its behaviour or by hiding its
// object. Each time the waiter goes on in the next frame, and as that is the only entry, the ended
// one never reached its own note.
TEST_F(Coroutines, AWaiterGoesOnHoweverTheOtherEnds) {
    const std::function<void(Behaviour&, const CoroutineHandle&)> endings[] = {
        [](Behaviour& other, const CoroutineHandle& handle) { other.StopCoroutine(handle); },
        [](Behaviour& other, const CoroutineHandle&) { other.StopCoroutine("wait"); },
        [](Behaviour& other, const CoroutineHandle&) { DestroyImmediate(other); },
        [](Behaviour& other, const CoroutineHandle&) {
            other.gameObject().SetActive(false);
            other.gameObject().SetActive(true);
        }};
    for (const auto& end : endings) {
        frames.clear();
        Ref<Behaviour> other = Spawn<Behaviour>();
        CoroutineHandle handle = other->StartCoroutine(After(Frames{3}), "wait");
        host->StartCoroutine(After(handle));
        end(*other, handle);
        int next = Time::frameCount() + 1;
        Step(5);
        EXPECT_EQ(frames, std::vector{next});
    }
}

TEST_F(Coroutines, AnExceptionEndsOnlyTheCoroutineThatThrew) {
    // A disabled behaviour still runs its coroutines.
    host->SetEnabled(false);
    host->StartCoroutine(After(Throwing()));
    Step(2);
    // The inner coroutine throws in frame 1, and its waiter goes on in that same frame.
    EXPECT_EQ(frames, std::vector{1});
    EXPECT_EQ(Console().TakeUncaught().size(), 1u);
}

TEST_F(Coroutines, CanBeSteppedByHandAndMayDropItsOwnHandle) {
    Coroutine held;
    // The lambda captures nothing, because it is gone after this statement while the coroutine
    // lives on. Its parameters are kept in the coroutine's own frame.
    held = [](Coroutine& self, std::string text) -> Coroutine {
        co_yield Seconds{2.f};
        // This drops the last handle while the body runs, so the frame with its text must outlive
        // it until the body ends.
        self = {};
        EXPECT_EQ(text, "still here, although nobody holds the coroutine");
    }(held, "still here, although nobody holds the coroutine");
    ASSERT_TRUE(held.Step());
    EXPECT_EQ(std::get<Seconds>(held.current()).amount, 2.f);
    EXPECT_FALSE(held.Step());
}

}  // namespace
}  // namespace glitzway::engine
