/*
 * Initialises scripted modules through a container and reads the outcome from the story and from
 * the endings handed to callbacks. Modules are added as components to the factory's object before
 * the container is made. Init covers a range of stages, while Get brings up a single module on
 * demand and may be called with or without a callback.
 */
#include "core/scripted_module.h"
#include "core/services/service_resolver.h"
#include "core/task_fixture.h"

namespace glitzway::tests {
namespace {

using namespace core;
using engine::Ref;
using enum TaskEnding;
using ::testing::ElementsAre;

class Modules : public TaskFixture {
protected:
    template <char Letter>
    Ref<ScriptedModule<Letter>> Add(int stage, std::optional<TaskEnding> ending = Done) {
        return factory->gameObject().AddComponent<ScriptedModule<Letter>>(story, stage, ending);
    }

    template <char Letter>
    void Request(ModuleContainer& modules) {
        modules.Get<ScriptedModule<Letter>>([this](TaskEnding ending, auto) { endings.push_back(ending); });
    }

    ServiceResolver resolver{factory, 0};
    std::string story;
};

TEST_F(Modules, OfOneRangeInitialiseSideBySideAndOnlyTheSuccessfulStart) {
    Add<'a'>(0)->throwsAtStart = true;
    Add<'b'>(1, Timeout);
    Add<'c'>(1, std::nullopt);
    Ref<ScriptedModule<'d'>> first = Add<'d'>(2);
    Add<'d'>(2);
    Add<'e'>(3);
    ModuleContainer modules(*factory, resolver);

    modules.Init(0, 2, [this] { story += '!'; });
    Step(5);
    modules.Start();
    modules.Start();
    // a, b and d begin together and end a frame later, before the callback writes its mark. b
    // timed out, c has no initialiser and the second d repeats a type, so none of them starts; a
    // throws when started without keeping D from starting.
    EXPECT_EQ(story, "abd///!AD");
    EXPECT_FALSE(modules.Get<ScriptedModule<'b'>>());
    EXPECT_EQ(modules.Get<ScriptedModule<'d'>>(), first);
    EXPECT_EQ(Logged("will not start") + Logged("Start called twice!"), 2);

    story.clear();
    EXPECT_TRUE(modules.Get<ScriptedModule<'e'>>());
    modules.Init(0, 9);
    // e lay outside the first range. Get initialises it within the call and starts it at once,
    // since the container has already started; the wider Init then finds nothing left to do.
    EXPECT_EQ(story, "e/E");
}

TEST_F(Modules, RequestsShareOneInitialisationAndAreAlwaysAnswered) {
    Add<'a'>(0);
    Add<'b'>(0, Exception);
    Add<'c'>(0, std::nullopt);
    ModuleContainer modules(*factory, resolver);

    Request<'c'>(modules);
    Request<'z'>(modules);
    Request<'a'>(modules);
    Request<'a'>(modules);
    Request<'b'>(modules);
    EXPECT_FALSE(modules.Get<ScriptedModule<'a'>>());
    EXPECT_EQ(Logged("is initializing and cannot be retrieved"), 1);
    Step(3);
    Request<'b'>(modules);
    // c has no initialiser and z no module, so both are cancelled. The two requests for a share
    // one run, and b tells its failure once; asked again, it is cancelled without another attempt.
    EXPECT_THAT(endings, ElementsAre(Cancelled, Cancelled, Done, Done, Exception, Cancelled));
    EXPECT_EQ(story, "ab//");
}

}  // namespace
}  // namespace glitzway::tests
