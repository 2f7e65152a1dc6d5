/*
 * Plays animation controllers and checks poses, state names and events after an exact number of
 * frames, sixty to the second. Most tests build a small puppet from JSON, give it a cue by
 * parameter, trigger or direct call, step, and compare the parts with values that follow from the
 * clips. Another feeds broken descriptions to the reader, which must refuse them while loading.
 * The last two load the game's own characters and follow their states through a run, so they also
 * guard the controllers stored in those templates.
 */
#include "engine/animation/animator.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "support/engine_test.h"

namespace glitzway::engine {
namespace {

// Gives the clips something besides positions to act on. They reach color and Ring by the names
// registered in Describe; rings is left out there because just the tests read it.
struct Lamp : Behaviour {
    void Describe(Fields& fields) override {
        fields("color", color);
        fields.Handler("Ring", this, &Lamp::Ring);
    }
    void Ring() { ++rings; }

    Color color;
    int rings = 0;
};

// A state without a clip of its own plays the clip with its name, as High, Ring and Point do. Keys
// under events and poses are fractions of the clip, so the event at "1" comes at the end of Ring's
// half second. The Arm layer starts with weight 0 and shows nothing until a test raises it.
constexpr std::string_view kPuppet = R"({
    "Lamp": {},
    "children": {"HandL": {"position": [-1, 1, 0]}, "HandR": {"position": [1, 1, 0]}},
    "Animator": {"controller": {
        "triggers": ["ring"],
        "parameters": {"high": false, "pace": 0},
        "clips": {
            "Slow": {"loop": true, "mirror": 0.5, "tracks": {"HandL.position": {"wave": [1, 1, 0]}}},
            "Fast": {"like": "Slow", "length": 0.5},
            "High": {"tracks": {"HandL.position": 4, "HandR.position": 4}},
            "Ring": {"length": 0.5, "events": {"1": "Ring"},
                     "poses": {"0": {".Lamp.color": "#000000", "HandR.active": false}}},
            "Point": {"tracks": {"HandR.position": 8}}},
        "layers": {
            "Body": {
                "any": [{"to": "Ring", "if": "ring"}, {"to": "High", "if": "high", "fade": 1}],
                "states": {
                    "Walk": {"choose": "pace", "clips": {"0": "Slow", "1": "Fast"}},
                    "High": {},
                    "Ring": {"tag": "Busy", "next": "Walk"}}},
            "Arm": {"weight": 0, "states": {"Point": {}}}}}}})";

class AnimatorTest : public tests::EngineTest {
protected:
    void Make(const Ref<GameObject>& original) {
        object = Instantiate(original);
        animator = object->GetComponentInChildren<Animator>();
    }

    void MakePuppet() {
        // Lamp has to be registered before the template is defined, as the template names it.
        Types().AddComponents<Lamp>();
        Make(DefineTemplate("Puppet", kPuppet));
    }

    // Expects the part to exist, since the result of Find is used unchecked. Parts that a clip has
    // switched off are found as well.
    Transform& part(std::string_view name) { return *object->transform().Find(name); }
    std::string_view state(int layer = 0) { return animator->GetCurrentStateInfo(layer).name; }

    Ref<GameObject> object;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, MirrorsLimbsFromTheirRestPoseAndChangesPaceInStep) {
    MakePuppet();
    Step(15);
    // After 15 frames the one-second wave is a quarter through, at its peak: (-1, 1) + (1, 1) =
    // (0, 2). The right hand runs half a cycle later, at the trough (-1, -1); mirrored that is (1,
    // -1), and added to its rest (1, 1) it gives (2, 0).
    EXPECT_TRUE(Approximately(part("HandL").localPosition(), {0, 2, 0}));
    EXPECT_TRUE(Approximately(part("HandR").localPosition(), {2, 0, 0}));
    animator->SetInteger("pace", 1);
    Step(15);
    // Fast takes over at the 0.25 that Slow had reached. Another 15 frames are 0.25 seconds of a
    // clip lasting 0.5, so 0.25 + 0.5 = 0.75.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.75f, 1e-4f);
}

TEST_F(AnimatorTest, CrossFadesAndLetsALayerOverrideOnlyItsOwnTracks) {
    MakePuppet();
    animator->SetBool("high", true);
    Step(30);
    // Halfway through the fade of one second. The wave is passing through zero, which leaves the
    // hand at its rest height of 1, and High puts it at 1 + 4 = 5; the mean is 3.
    EXPECT_NEAR(part("HandL").localPosition().y, 3, 1e-3f);
    // Brings the total to 70 frames, past the end of the fade, so the numbers below no longer
    // contain any of Walk.
    Step(40);
    animator->SetLayerWeight(1, 0.5f);
    Step();
    EXPECT_FLOAT_EQ(part("HandL").localPosition().y, 5);
    // Point would put the right hand at 1 + 8 = 9 and the layer below has it at 5; weight 0.5
    // gives 7. The left hand has no track in Point and stays at 5.
    EXPECT_FLOAT_EQ(part("HandR").localPosition().y, 7);
}

TEST_F(AnimatorTest, PlaysAnActionThroughCallsItsEventOnceAndRestoresWhatItChanged) {
    MakePuppet();
    Ref<Lamp> lamp = object->GetComponent<Lamp>();
    animator->SetTrigger("ring");
    // Ring lasts 30 frames, so this is one frame before its end: its pose holds and its event has
    // not come yet.
    Step(29);
    EXPECT_EQ(animator->GetCurrentStateInfo().tag, "Busy");
    EXPECT_EQ(lamp->color, kBlack);
    EXPECT_FALSE(part("HandR").gameObject().activeSelf());
    EXPECT_EQ(lamp->rings, 0);
    // Walk has no tracks for the colour or for the hand's visibility, so both can return only if
    // leaving Ring restores them. The spare frames would also reveal a second call of the event.
    Step(10);
    EXPECT_EQ(state(), "Walk");
    EXPECT_EQ(lamp->color, kWhite);
    EXPECT_TRUE(part("HandR").gameObject().activeSelf());
    EXPECT_EQ(lamp->rings, 1);
}

TEST_F(AnimatorTest, IgnoresUnknownNamesPlaysOverridesAndRestartsWhenShownAgain) {
    MakePuppet();
    animator->OverrideClip("High", "Point");
    animator->Play("High");
    for (std::string_view unknown : {"", "Nothing"}) {
        animator->Play(unknown);
        animator->SetTrigger(unknown);
    }
    Step();
    // High now plays Point, so the hand stands at 1 + 8 = 9. The unknown names in between have
    // neither changed the state nor thrown.
    EXPECT_FLOAT_EQ(part("HandR").localPosition().y, 9);

    // Hiding and showing the object starts its controller over: it is back in Walk even though
    // high was set just before.
    animator->SetBool("high", true);
    object->SetActive(false);
    object->SetActive(true);
    Step();
    EXPECT_EQ(state(), "Walk");
}

TEST_F(AnimatorTest, RejectsAControllerThatNamesWhatItLacks) {
    // The first three refer to a state, a clip and a parameter that are not declared, and the last
    // two hold tracks that cannot be read. Finding this on loading spares a silent failure in the
    // middle of play.
    for (std::string_view fields : {
             R"("layers": {"L": {"states": {"A": {"next": "B"}}}})",
             R"("layers": {"L": {"states": {"A": {"clip": "B"}}}})",
             R"("layers": {"L": {"any": [{"to": "A", "if": "b"}], "states": {"A": {}}}})",
             R"("clips": {"A": {"tracks": {"Arm.size": 1}}})",
             R"("clips": {"A": {"tracks": {"Arm": {"2": 1}}}})",
         }) {
        const Json description = Json::parse(fmt::format(R"({{"type": "AnimatorController", {}}})", fields));
        EXPECT_THROW(Resources::ReadAsset(description), JsonError) << fields;
    }
}

TEST_F(AnimatorTest, TheRunnerFollowsTheCuesOfARun) {
    struct Beat {
        Members<float> cues;
        int frames;
        std::string_view state;
    };
    // One animator goes through the whole list, so each beat starts from the state and the values
    // the one before it left.
    Make(Resources::LoadTemplate("Characters/Girl"));
    animator->Play("Intro");
    for (const auto& [cues, frames, expected] : {
             // 13 * 60 + 30 = 810 frames are 13.5 seconds, by which time Intro has moved on to
             // ShortIntro with no cue at all.
             Beat{{}, 13 * 60 + 30, "ShortIntro"},
             {{{"reset", 1}}, 1, "Run"},
             {{{"jump", 1}, {"land", 0}}, 30, "Jump"},
             {{{"land", 1}, {"run", 1}}, 15, "Run"},
             {{{"slide", 1}}, 6, "Slide"},
             // A roll on the ground lands too, which must not end it. A lane change does.
             {{{"run", 1}}, 6, "Slide"},
             {{{"turn", 1}}, 1, "Run"},
             {{{"run", 1}, {"stateHeight", 1}}, 200, "Fly"},
             {{{"stateHeight", -1}}, 6, "Fly"},
             {{{"land", 0}}, 30, "Fall"},
             {{{"land", 1}, {"run", 1}, {"boots", 1}}, 15, "Bound"},
             {{{"die", 1}, {"land", 0}}, 200, "Die"},
             {{{"reset", 1}, {"land", 1}, {"boots", 0}}, 5, "Run"},
         }) {
        // Each cue is set as a number, with 1 for on and 0 for off.
        for (const auto& [name, value] : cues) animator->SetFloat(name, value);
        Step(frames);
        // Stops at the first wrong state, because the beats after it would start from the wrong
        // place.
        ASSERT_EQ(state(), expected);
    }
}

TEST_F(AnimatorTest, BothPursuersLeaveAndReturnOnOneCue) {
    Make(Resources::LoadTemplate("Characters/Pursuers"));
    // slideOut comes before each of the two returns, so slideIn and catchIn are both tried on
    // pursuers that have left. One trigger must move both bodies.
    for (auto [cue, shown] :
         {std::pair{"slideOut", false}, {"slideIn", true}, {"slideOut", false}, {"catchIn", true}}) {
        animator->SetTrigger(cue);
        Step(60);
        for (const char* body : {"Tall/Lean", "Stout/Lean"})
            EXPECT_EQ(part(body).gameObject().activeSelf(), shown) << cue;
    }
}

}  // namespace
}  // namespace glitzway::engine
