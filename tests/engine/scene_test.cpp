/*
 * Checks the life of objects and components: waking, starting, updating, hiding, destroying,
 * loading scenes, copying templates and reparenting. Most tests build a scene from JSON whose
 * probes append each callback to one shared text, then step the engine and compare that text, so
 * the order across objects is tested along with the calls. Reading the text empties it, and a test
 * that wants only later calls reads it once beforehand and drops the result.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/statics.h"
#include "engine/resources/resources.h"
#include "engine/scene/messages.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace glitzway::engine {
namespace {

// Shared by all probes, which is what makes the order between different objects visible.
struct Trace {
    std::string text;
};

/// Notes every callback as "name.callback".
struct Probe : Behaviour {
    // Gives the names by which JSON fills the fields, and the name by which an event or a message
    // can call SetNumber.
    void Describe(Fields& fields) override {
        fields("peer", peer);
        fields("number", number);
        fields("onPoke", onPoke);
        fields.Handler("SetNumber", this, &Probe::SetNumber);
    }
    void SetNumber(int value) { number = value; }
    void Note(std::string_view callback) {
        Static<Trace>().text += fmt::format("{}.{} ", gameObject().name(), callback);
        // Comes after the note, so a callback whose hook throws or destroys the probe still shows
        // in the trace.
        if (hook) hook(callback);
    }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("off"); }
    // Tells whether the peer could still be reached at the moment of destruction.
    void OnDestroy() override { Note(peer ? "destroy+peer" : "destroy"); }
    void OnLevelWasLoaded(int) override { Note("level"); }

    Ref<Probe> peer;
    int number = 0;
    SceneEvent<int> onPoke;
    std::function<void(std::string_view)> hook;
};

class Scene : public tests::EngineTest {
protected:
    // Scenes and templates name this component in JSON, so its type has to be known before the
    // first one is read.
    Scene() { Types().AddComponent<Probe>(); }

    static std::string Traced() { return std::exchange(Static<Trace>().text, {}); }
    static Ref<Probe> Find(std::string_view name) {
        // Inactive objects are included because several tests look up a probe that has not woken
        // yet.
        for (const Ref<Probe>& probe : FindObjectsOfType<Probe>(Search::IncludeInactive)) {
            if (probe->gameObject().name() == name) return probe;
        }
        return nullptr;
    }
};

TEST_F(Scene, WakesEverythingBeforeStartingAnythingAndKeepsCreationOrder) {
    // b is inactive and stays silent. c is only disabled, so it wakes and hears of the level but
    // gets no "on", start or update.
    LoadScene("One", R"({"a": {"Probe": {}, "children": {"b": {"active": false, "Probe": {}}}},
                         "c": {"Probe": {"enabled": false}}, "d": {"Probe": {}}})");
    // Started in the step that loads it, so that its first frame is drawn.
    EXPECT_EQ(Traced(), "a.awake c.awake d.awake a.on d.on a.level c.level d.level a.start d.start ");
    Step();
    EXPECT_EQ(Traced(), "a.update d.update ");

    Find("b")->gameObject().SetActive(true);
    Step();
    // b wakes last but updates between a and d: updates follow the order of creation, not of
    // waking.
    EXPECT_EQ(Traced(), "b.awake b.on b.start a.update b.update d.update ");
    Find("a")->gameObject().SetActive(false);
    Step();
    Find("a")->gameObject().SetActive(true);
    // Hiding a hides its child too. Showing it again enables both at once, with no second awake or
    // start.
    EXPECT_EQ(Traced(), "a.off b.off d.update a.on b.on ");
}

TEST_F(Scene, WhatAFrameShowsStartsBeforeTheFrameIsDrawn) {
    LoadScene("One", R"({"a": {"Probe": {}}, "b": {"active": false, "Probe": {}}})");
    Step();
    Traced();
    Ref<Probe> a = Find("a");
    a->hook = [&](std::string_view callback) {
        if (callback == "update") Find("b")->gameObject().SetActive(true);
    };
    Step();
    // b is shown in the middle of a frame: it starts in that same frame but has its first update
    // in the next.
    EXPECT_EQ(Traced(), "a.update b.awake b.on b.start ");
    a->hook = nullptr;
    Step();
    EXPECT_EQ(Traced(), "a.update b.update ");
}

TEST_F(Scene, AnObjectThatHidesItselfOnWakingLeavesItsChildrenAsleep) {
    LoadScene("One", R"({"a": {"active": false, "Probe": {}, "children": {"b": {"Probe": {}}}}})");
    Ref<Probe> a = Find("a");
    a->hook = [&](std::string_view callback) {
        if (callback == "awake") a->gameObject().SetActive(false);
    };
    a->gameObject().SetActive(true);
    Step();
    // a hid itself before it was enabled, so neither its "on" nor any callback of b follows.
    EXPECT_EQ(Traced(), "a.awake ");
    // The hook refers to the local variable a, so it must be gone before the function returns.
    a->hook = nullptr;
}

TEST_F(Scene, DestroysAtTheEndOfTheFrameWhileTheWholeBatchIsStillUsable) {
    LoadScene("One", R"({"a": {"Probe": {"peer": "b"}}, "b": {"Probe": {"peer": "a"}}, "late": {"Probe": {}}})");
    Ref<Probe> a = Find("a"), late = Find("late");
    Ref<GameObject> orphan;
    a->hook = [&](std::string_view callback) {
        // Made under a while a is being destroyed, so it has to go along with its parent.
        if (callback == "destroy+peer") orphan = GameObject::Create("orphan", a->transform());
    };
    Step();
    Destroy(a->gameObject());
    // Asking twice must still destroy once, as the trace shows.
    Destroy(a->gameObject());
    Destroy(Find("b")->gameObject());
    Destroy(late, 0.5f);
    Traced();
    Step();
    // The frame's updates all run first. Then the whole batch is disabled, and only then
    // destroyed, so a and b each still find the other in "destroy+peer".
    EXPECT_EQ(Traced(), "a.update b.update late.update a.off b.off a.destroy+peer b.destroy+peer ");
    EXPECT_FALSE(a);
    EXPECT_FALSE(orphan);
    EXPECT_THROW(a->number++, EmptyRefError);

    // Together with the step before, this stays short of the delay of 0.5 seconds; another 0.1
    // passes it.
    StepSeconds(0.45f);
    EXPECT_TRUE(late);
    StepSeconds(0.1f);
    EXPECT_FALSE(late);
    EXPECT_TRUE(GameObject::Find("late")) << "only the component goes";
}

TEST_F(Scene, SetActiveShowsAnObjectOrAComponentsObjectAndLeavesAnEmptyReferenceAlone) {
    LoadScene("One", R"({"a": {"Probe": {}}})");
    Ref<Probe> a = Find("a");
    Ref<GameObject> object = a->gameObject();
    SetActive(a, false);
    EXPECT_FALSE(object->activeSelf());
    SetActive(object, true);
    EXPECT_TRUE(object->activeSelf());
    ToggleActive(object);
    EXPECT_FALSE(object->activeSelf());
    ToggleActive(object);
    EXPECT_TRUE(object->activeSelf());

    // After the step both references are empty, and the calls below must do nothing rather than
    // throw.
    Destroy(object);
    Step();
    EXPECT_NO_THROW(SetActive(a, true));
    EXPECT_NO_THROW(SetActive(object, true));
    EXPECT_NO_THROW(ToggleActive(object));
    EXPECT_NO_THROW(SetActive(Ref<GameObject>(), false));
}

TEST_F(Scene, ABehaviourMayDestroyItselfAtOnceOrThrow) {
    LoadScene("One", R"({"a": {"Probe": {}}, "b": {"Probe": {}}, "c": {"Probe": {}}})");
    Step();
    Find("a")->hook = [](std::string_view callback) {
        if (callback == "update") DestroyImmediate(Find("a")->gameObject());
    };
    Find("b")->hook = [](std::string_view) { throw std::runtime_error("oops"); };
    Traced();
    Step();
    // The "off" and "destroy" of a come inside its own update, before b has its turn. The
    // exception from b is caught and kept with the object's name, and c still updates.
    EXPECT_EQ(Traced(), "a.update a.off a.destroy b.update c.update ");
    EXPECT_EQ(Console().TakeUncaught(), std::vector<std::string>{"b (Probe): oops"});
    // This hook throws on every callback, so it must not stay for later ones.
    Find("b")->hook = nullptr;
}

TEST_F(Scene, APersistentObjectSurvivesEvenUnderAParentThatDoesNot) {
    LoadScene("One", R"({"a": {"position": [1, 2, 3], "Probe": {}, "children": {"b": {"Probe": {}}}}})");
    Ref<Probe> b = Find("b");
    b->gameObject().SetPersistent(true);
    Scenes::Define("Two", ParseJson(R"({"objects": {"c": {"Probe": {}}}})"));
    // Loading has to go on while the game is paused.
    Time::SetTimeScale(0);
    auto missing = Scenes::LoadAsync("Nowhere");
    auto load = Scenes::LoadAsync("Two");
    Step();
    // An unknown scene ends its load as failed instead of throwing.
    EXPECT_TRUE(missing->isDone() && !missing->succeeded());
    Traced();
    Step();
    // The old scene still gets its update before the change. b outlives its parent and hears of
    // the new level along with c, which starts in the same step.
    EXPECT_EQ(Traced(), "a.update b.update a.off a.destroy c.awake c.on b.level c.level c.start ");
    EXPECT_EQ(load->progress(), 1);
    EXPECT_EQ(Scenes::activeName(), "Two");
    // b had no position of its own, so this is the place its parent gave it, kept after the parent
    // is gone.
    EXPECT_EQ(b->transform().position(), Vec3(1, 2, 3));
}

TEST_F(Scene, ACopyPointsIntoItselfAndItsTemplateNeverWakes) {
    // Of the three handlers, the first passes on the event's value, the second gives a fixed 5,
    // and the third switches off the child.
    Ref<GameObject> original = DefineTemplate("Things/Pair", R"json({
        "Probe": {"peer": "b", "number": 1, "onPoke": ["b.SetNumber", "SetNumber(5)", "b.SetActive(false)"]},
        "children": {"b": {"Probe": {}}}})json");
    Step();
    EXPECT_EQ(Traced(), "");
    EXPECT_FALSE(GameObject::Find("Pair"));

    Ref<Probe> first = Instantiate(original->GetComponent<Probe>());
    // A copy of a copy, placed under the first one, so a reference still pointing into the
    // original would show.
    Ref<Probe> second = Instantiate(first, {.parent = first->transform(), .position = Vec3(0, 4, 0)});
    // The 9 goes to the second copy's own child and the 5 to itself; the first copy keeps 1 and 0
    // and its child stays active.
    second->onPoke(9);
    EXPECT_EQ(std::tuple(second->number, second->peer->number, second->peer->isActiveAndEnabled()),
              std::tuple(5, 9, false));
    EXPECT_EQ(std::tuple(first->number, first->peer->number, first->peer->isActiveAndEnabled()),
              std::tuple(1, 0, true));

    PostMessage("Pair", "SetNumber", std::string("12"));
    // The message waits for the next step, and its text "12" is then turned into the whole number
    // that the handler takes.
    EXPECT_EQ(first->number, 1);
    Step();
    EXPECT_EQ(first->number, 12);
}

TEST_F(Scene, ContentMistakesAreNamed) {
    // Each mistake is paired with a part of the message that must name it. In the case of "could
    // be", two objects called x lie equally deep, so the name does not settle which is meant.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"Probes": {}})", "unknown component 'Probes'"},
        {R"({"Probe": {"numbr": 1}})", "Probe has no field 'numbr'"},
        {R"({"Probe": {"number": 1.5}})", "expected a whole number"},
        {R"({"postion": 1})", "an object has no 'postion'"},
        {R"({"layer": "Nowhere"})", "there is no layer"},
        {R"({"Probe": {"peer": "x"}})", "there is no object 'x'"},
        {R"({"Probe": {"peer": "@x"}})", "there is no template '@x'"},
        {R"({"Probe": {"peer": "x"}, "children": {"x": {}}})", "Bad/x has no Probe"},
        {R"({"Probe": {"peer": "x"}, "children": {"a": {"children": {"x": {}}}, "b": {"children": {"x": {}}}}})",
         "could be"},
        {R"({"Probe": {"onPoke": "Jump"}})", "handler 'Jump'"},
        {R"json({"Probe": {"onPoke": "SetNumber(many)"}})json", "bad argument for SetNumber"},
    };
    for (auto [json, message] : cases) {
        EXPECT_THAT([&] { DefineTemplate("Bad", json); },
                    ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr(message)));
        // A template that failed must not remain, not even in part.
        EXPECT_FALSE(Resources::LoadTemplate("Bad"));
    }
}

TEST_F(Scene, ReparentingKeepsTheWorldOrTheLocalPose) {
    Transform& parent = GameObject::Create("parent")->transform();
    Transform& child = GameObject::Create("child")->transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    child.SetPosition({14, 0, 0});

    child.SetParent(parent);
    // The child is 4 along x from the parent. Undoing the turn of 90 degrees makes that 4 along z,
    // and undoing the scale of 2 leaves 2.
    EXPECT_TRUE(Approximately(child.localPosition(), {0, 0, 2}));
    EXPECT_TRUE(Approximately(child.forward(), kForward));
    EXPECT_TRUE(Approximately(child.lossyScale(), Vec3(1)));
    parent.Translate(kUp);
    EXPECT_TRUE(Approximately(child.position(), {14, 1, 0}));
    // The parent would become its own descendant.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);

    // Now the local values stay and become the world's: position (0, 0, 2), and a turn of -90
    // degrees, which reads as 270.
    child.SetParent(nullptr, Keep::LocalPose);
    EXPECT_TRUE(Approximately(child.position(), {0, 0, 2}));
    EXPECT_NEAR(child.eulerAngles().y, 270, 1e-3);
}

}  // namespace
}  // namespace glitzway::engine
