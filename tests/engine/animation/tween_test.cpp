/*
 * Moves, scales, shakes and spins single objects and checks where they stand after a counted
 * number of frames, sixty to the second. The fixture supplies one target at the origin and a
 * counter for completions. The tests cover easing and looping, completion, destruction in
 * mid-course, paused time, and effects that overlap or are interrupted.
 */
#include "engine/animation/tween.h"

#include "engine/animation/idle_motions.h"
#include "support/engine_test.h"

namespace glitzway::engine {
namespace {

class TweenTest : public tests::EngineTest {
protected:
    Transform& target() { return object->transform(); }
    float x() { return target().localPosition().x; }

    Ref<GameObject> object = GameObject::Create("Target");
    int completed = 0;
};

TEST_F(TweenTest, OptionsShapeTheWay) {
    struct Case {
        const char* what;
        TweenOptions options;
        int frames;
        float x;
    };
    // A tween lasts one second unless told otherwise, so 15 frames cover a quarter of the way to
    // 10. SineOut after 20 frames gives sin(30 degrees) = 0.5, hence 5. A delay of 0.5 uses up 30
    // of 45 frames. After 75 frames a loop is 15 into its second round: 2.5 when it restarts, 7.5
    // on the way back.
    for (const auto& [what, options, frames, expected] : {
             Case{"linear", {}, 15, 2.5f},
             {"sine out", {.ease = Ease::SineOut}, 20, 5},
             {"overshoot", {.ease = Ease::BackOut}, 35, 11},
             {"delayed", {.delay = 0.5f}, 45, 2.5f},
             {"from, while it waits", {.delay = 1, .from = true}, 5, 10},
             {"from", {.from = true}, 15, 7.5f},
             {"again", {.loop = Loop::Restart}, 75, 2.5f},
             {"back", {.loop = Loop::PingPong}, 75, 7.5f},
         }) {
        target().SetLocalPosition({});
        Tween tween = Tweens::LocalPosition(target(), {10, 0, 0}, options);
        Step(frames);
        EXPECT_NEAR(x(), expected, 0.01f) << what;
        // Needed for the looping cases, which would otherwise keep moving the target during the
        // next one.
        tween.Destroy();
    }
}

TEST_F(TweenTest, LandsExactlyAndCompletesOnceEvenOnAHiddenTarget) {
    object->SetActive(false);
    // Starts another tween from inside the completion call, so the set of running tweens grows
    // while it is being worked through.
    auto goOn = [this] {
        ++completed;
        Tweens::Scale(target(), Vec3(2), {.duration = 0.1f});
    };
    Tween tween = Tweens::LocalPosition(target(), {0.7f, 0, 0}, {.duration = 0.3f, .onComplete = goOn});
    Step(18);
    // 18 frames are just the 0.3 seconds, and the comparison is exact: the end value itself must
    // be set, with no rounding left over.
    EXPECT_EQ(x(), 0.7f);
    Step(30);
    // Destroying a tween that has finished must not complete it a second time.
    tween.Destroy();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(target().localScale(), Vec3(2));
}

TEST_F(TweenTest, NeverCompletesOnceItOrItsTargetIsDestroyed) {
    const TweenOptions counted{.onComplete = [this] { ++completed; }};
    // Destroyed before its first frame, so it must neither move the target nor count. The second
    // tween loses its target after ten frames instead.
    Tweens::LocalPosition(target(), kRight, counted).Destroy();
    Tween orphan = Tweens::Scale(target(), Vec3(2), counted);
    Step(10);
    EXPECT_EQ(x(), 0);
    Destroy(object);
    Step(60);
    EXPECT_FALSE(orphan.isRunning());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, OnlyUnscaledOnesMoveWhilePaused) {
    Time::SetTimeScale(0);
    Tweens::LocalPosition(target(), kRight, {});
    Tweens::Scale(target(), Vec3(2), {.unscaledTime = true});
    Step(60);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(target().localScale(), Vec3(2));
}

TEST_F(TweenTest, OverlappingShakesEndWhereTheFirstBegan) {
    Tweens::Shake(target(), Vec3(1), {.duration = 0.2f});
    Step(3);
    EXPECT_NE(x(), 0);
    // Starts while the first shake still has the target off its place. If the second took that
    // spot for its rest, the target would end up displaced.
    Tweens::Shake(target(), Vec3(1), {.duration = 0.2f});
    Step(20);
    EXPECT_LT(glm::length(target().localPosition()), 1e-5f);
}

TEST_F(TweenTest, APopInThatIsCutShortStillReachesItsSizeNextTime) {
    object->AddComponent<PopIn>();
    Step(2);
    EXPECT_LT(target().localScale().x, 1);
    // Interrupts the growth after two frames. Started again, the motion must still aim at the full
    // size and not at the small one it was stopped at.
    object->SetActive(false);
    object->SetActive(true);
    Step(30);
    EXPECT_EQ(target().localScale(), Vec3(1));
}

// Far lies one unit deeper than Near, so at a wave of 40 it trails by 40 degrees. It also has a
// rest rotation, which the spin must keep.
TEST_F(TweenTest, SpinsOnAWaveLagByTheirDepthKeepTheirRestAndTurnAtTheirSpeed) {
    LoadScene("Row", R"({"Near": {"position": [2, 0, 0], "Spin": {"speed": [0, 200, 0], "wave": 40}},
        "Far": {"position": [0, 0, 1], "rotation": [0, 0, 90], "Spin": {"speed": [0, 200, 0], "wave": 40}}})");
    const Quat rest = FromEuler(Vec3(0, 0, 90));
    // The heading of the object's forward, about the up axis, once its rest pose is taken away.
    auto heading = [](const Ref<GameObject>& object, const Quat& pose) {
        const Vec3 forward = glm::inverse(pose) * object->transform().localRotation() * Vec3(0, 0, 1);
        return glm::degrees(std::atan2(forward.x, forward.z));
    };
    const Ref<GameObject> near = GameObject::Find("Near"), far = GameObject::Find("Far");
    for (int frames : {1, 7, 50}) {
        Step(frames);
        // Repeat brings the difference into 0 to 360, as the headings jump at half a turn: -320
        // becomes 40. The check comes after 1, 8 and 58 frames in all, so the lag must hold
        // throughout.
        EXPECT_NEAR(Repeat(heading(near, Quat(1, 0, 0, 0)) - heading(far, rest), 360), 40, 0.05f) << frames;
    }
    const float before = heading(near, Quat(1, 0, 0, 0));
    Step(30);
    // Half a second at 200 degrees a second is a turn of 100.
    EXPECT_NEAR(Repeat(heading(near, Quat(1, 0, 0, 0)) - before, 360), 100, 0.05f);
}

}  // namespace
}  // namespace glitzway::engine
