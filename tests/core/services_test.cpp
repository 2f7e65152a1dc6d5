/*
 * Resolves services from providers that succeed, fail or time out, and checks which one wins and
 * how often each was initialised. Resolve hides whether the resolver blocks or answers through a
 * callback, so the same expectations hold for both. The last test creates providers by class name
 * instead and needs no resolver.
 */
#include "core/scripted_task.h"
#include "core/services/reflective_factory.h"
#include "core/services/service_resolver.h"
#include "core/task_fixture.h"

namespace glitzway::tests {
namespace {

using namespace core;
using engine::Ref;
using enum TaskEnding;
using ::testing::ElementsAre;

// IService is a virtual base, so a class that offers both services has one IService and a single
// GetInitializer to override.
struct IClock : virtual IService {};
struct IAlarm : virtual IService {};

struct AlarmClock : engine::Object, IClock, IAlarm {
    explicit AlarmClock(TaskEnding ending = Done) : ending(ending) {}

    TaskPtr GetInitializer(IServiceResolver& resolver) override {
        ++initializations;
        return std::make_shared<ScriptedTask>(resolver.taskFactory(), ending);
    }

    TaskEnding ending;
    int initializations = 0;
};

struct NullClock : NullService, IClock {};

/// Every case runs once blocking and once over frames.
class Services : public TaskFixture, public ::testing::WithParamInterface<bool> {
protected:
    Services() { resolver.AddServices({ServiceType::Of<IClock>(), ServiceType::Of<IAlarm>()}); }

    template <class T>
    T* Resolve() {
        if (GetParam()) return resolver.Get<T>().get();
        Ref<T> found;
        endings.clear();
        resolver.Get<T>([&](TaskEnding ending, Ref<T> provider) {
            endings.push_back(ending);
            found = provider;
        });
        // The callback writes to locals of this function, so the whole chain of failing providers
        // has to be through within these 20 frames.
        Step(20);
        // Exactly one answer is expected, and it must be Done precisely when a provider came with
        // it.
        EXPECT_THAT(endings, ElementsAre(found ? Done : Cancelled));
        return found.get();
    }

    ServiceResolver resolver{factory, 0};
};

INSTANTIATE_TEST_SUITE_P(, Services, ::testing::Bool(), [](auto run) { return run.param ? "Blocking" : "OverFrames"; });

TEST_P(Services, TakeTheBestProviderThatInitialisesAndNeverRetryAFailedOne) {
    // Lower numbers are tried first: both providers at 1 fail, good at 5 is taken, and spare at 9
    // is never initialised.
    AlarmClock spare, good, timedOut(Timeout), cancelled(Cancelled);
    resolver.AddProvider(spare, 9);
    resolver.AddProvider(good, 5);
    resolver.AddProvider(timedOut, 1);
    resolver.AddProvider(cancelled, 1);

    EXPECT_EQ(Resolve<IClock>(), &good);
    // Nothing is added: good and spare are already known, and timedOut has failed and is not
    // accepted again.
    EXPECT_EQ(resolver.AddProviders({timedOut, good, spare}), 0);
    EXPECT_EQ(Resolve<IAlarm>(), &good);
    EXPECT_THAT(resolver.Providers(), ElementsAre(Ref<IService>(spare), Ref<IService>(good)));
    EXPECT_THAT((std::vector{spare.initializations, good.initializations, timedOut.initializations}),
                ElementsAre(0, 1, 1));
}

TEST_P(Services, FallBackOnAFactoryAndThenOnNothing) {
    AlarmClock broken(Exception);
    resolver.AddProvider(broken, 0);
    resolver.AddProvider(ProviderFactory::Of<AlarmClock, IClock>([] { return std::make_shared<AlarmClock>(Timeout); }));
    resolver.AddProvider(ProviderFactory::Of<NullClock, IClock>([] { return std::make_shared<NullClock>(); }));

    IClock* clock = Resolve<IClock>();
    EXPECT_NE(dynamic_cast<NullClock*>(clock), nullptr);
    // The provider made by the factory is kept, so a second request yields the same object.
    EXPECT_EQ(Resolve<IClock>(), clock);
    // The broken clock offers IAlarm too but has failed, and the factories are registered for
    // IClock only.
    EXPECT_EQ(Resolve<IAlarm>(), nullptr);
    EXPECT_FALSE(resolver.AddService(ServiceType::Of<IProgress>()));
}

using Reflection = EngineTest;

TEST_F(Reflection, CreatesAProviderByClassNameAndArgumentTypes) {
    using Clocks = ReflectiveFactory<IClock>;
    Clocks::Register<AlarmClock, TaskEnding>();
    Clocks::Register<NullClock>();

    EXPECT_EQ(dynamic_cast<AlarmClock&>(*Clocks::CreateProvider("AlarmClock", Timeout)).ending, Timeout);
    // A double matches no registered argument list, so the result is null although the class name
    // is known.
    EXPECT_EQ(Clocks::CreateProvider("AlarmClock", 1.5), nullptr);
    EXPECT_EQ(Clocks::CreateProvider("Sundial"), nullptr);
    // Without a class name, the provider registered without arguments is the one created.
    EXPECT_TRUE(Clocks::FindProvider().As<NullClock>());
}

}  // namespace
}  // namespace glitzway::tests
