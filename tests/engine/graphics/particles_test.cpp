#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

namespace glitzway::engine {
namespace {

class Particles : public tests::EngineTest {
protected:
    static Ref<ParticleSystem> Effect(std::string_view json) {
        return Instantiate(DefineTemplate("Effect", json))->GetComponent<ParticleSystem>();
    }
};

TEST_F(Particles, EmitByBurstAndRateWithinTheirLimits) {
    struct Case {
        const char* settings;
        int frames;
        int alive;
        bool playing;
    };
    for (auto [fields, frames, alive, playing] : {
             Case{R"("burst": 7)", 1, 7, true},
             {R"("burst": 7)", 65, 0, false},
             {R"("burst": 7, "delay": 0.5)", 29, 0, true},
             {R"("burst": 7, "maxParticles": 5)", 1, 5, true},
             {R"("burst": 7, "playOnEnable": false)", 1, 0, false},
             {R"("burst": 7, "emission": false)", 1, 0, true},
             {R"("burst": 2, "loop": true, "duration": 0.2)", 30, 6, true},
             {R"("rate": 10)", 33, 5, true},
             {R"("rate": 10, "duration": 0.25)", 50, 2, true},
         }) {
        Restart();
        Ref<ParticleSystem> effect = Effect(fmt::format(R"({{"ParticleSystem": {{{}}}}})", fields));
        Step(frames);
        EXPECT_EQ(std::ssize(effect->particles()), alive) << fields;
        EXPECT_EQ(effect->isPlaying(), playing) << fields;
    }
}

TEST_F(Particles, APooledEffectReplaysWhereItIsPutAfterBeingShown) {
    Ref<ParticleSystem> effect = Effect(R"({"ParticleSystem": {"burst": 3, "speed": 0, "worldSpace": true}})");
    Step(5);
    effect->gameObject().SetActive(false);
    effect->gameObject().SetActive(true);
    effect->transform().SetPosition({0, 0, 9});
    Step();
    effect->transform().SetPosition({0, 0, 20});
    Step();
    ASSERT_EQ(effect->particles().size(), 3u);
    EXPECT_EQ(effect->particles()[0].position, Vec3(0, 0, 9));
}

TEST_F(Particles, StopClearAndPlayReachTheChildren) {
    Ref<ParticleSystem> effect =
        Effect(R"({"ParticleSystem": {}, "children": {"Smoke": {"ParticleSystem": {"burst": 4, "rate": 20}}}})");
    Ref<ParticleSystem> smoke = effect->transform().Find("Smoke")->gameObject().GetComponent<ParticleSystem>();
    Step();
    effect->Stop();
    Step(20);
    EXPECT_EQ(smoke->particles().size(), 4u);
    effect->Clear();
    EXPECT_FALSE(smoke->isPlaying());
    effect->Play();
    Step();
    EXPECT_EQ(smoke->particles().size(), 4u);
}

TEST_F(Particles, WaitForGameTimeAndLeaveTheGamesRandomNumbersAlone) {
    RandomStream untouched = Random();
    Ref<ParticleSystem> effect = Effect(R"({"ParticleSystem": {"burst": 5, "speed": [1, 2]}})");
    Time::SetTimeScale(0);
    Step(3);
    EXPECT_TRUE(effect->particles().empty());
    effect->settings.unscaledTime = true;
    Step();
    EXPECT_EQ(effect->particles().size(), 5u);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

}  // namespace
}  // namespace glitzway::engine
