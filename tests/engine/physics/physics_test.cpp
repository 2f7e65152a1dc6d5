/*
 * Drives the physics engine by hand, one step at a time, and compares what colliders report with
 * written-out expectations. The fixture keeps one witness with a capsule; tests put boxes around
 * it, step, and read the contact text gathered since the last reading. Bounds, ray casts and
 * sphere queries are asked directly, in places with no step after a move, because they must not
 * wait for one.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/resources/project_settings.h"
#include "support/engine_test.h"

namespace glitzway::engine {
namespace {

/// Notes its contacts as "+Name", "=Name" and "-Name".
struct Witness : Behaviour {
    void OnTriggerEnter(Collider& other) override {
        heard += "+" + other.gameObject().name();
        // Runs after the note, so an entry is on record even when the hook hides or destroys other
        // objects.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { heard += "=" + other.gameObject().name(); }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.gameObject().name(); }

    std::string heard;
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public tests::EngineTest {
protected:
    static constexpr int kBody = 1, kThing = 2, kGhost = 3;

    PhysicsTest() {
        Project().layers = {{"Body", kBody}, {"Thing", kThing}, {"Ghost", kGhost}};
        // Body and Thing are the one pair that touches. Ghost is in no pair, so a box there
        // overlaps the witness unheard.
        Project().contacts = {{"Body", {"Thing"}}};
        witness = Spawn<Witness>();
        witness->gameObject().SetLayer(kBody);
        body = witness->gameObject().AddComponent<CapsuleCollider>();
    }

    static Ref<GameObject> Box(std::string name, Vec3 position, int layer = kThing) {
        Ref<GameObject> box = GameObject::Create(std::move(name));
        box->SetLayer(layer);
        box->transform().SetPosition(position);
        box->AddComponent<BoxCollider>();
        return box;
    }

    std::string HeardInAStep() {
        Step();
        return std::exchange(witness->heard, {});
    }

    Ref<Witness> witness;
    Ref<CapsuleCollider> body;
};

TEST_F(PhysicsTest, TellsBothSidesOfContactsOnTouchingLayersInCreationOrder) {
    Ref<Witness> far = Box("A", {0, 0, 3.2f})->AddComponent<Witness>();
    Box("B", {0, 0, 2.8f});
    Box("Ghost", {0, 0, 3}, kGhost);
    EXPECT_EQ(HeardInAStep(), "");
    body->transform().SetPosition({0, 0, 3});
    EXPECT_EQ(HeardInAStep(), "+A+B");
    EXPECT_EQ(HeardInAStep(), "=A=B");
    body->transform().SetPosition({0, 0, 4});
    // The boxes have sides of 1, so A ends at z = 3.7 and B at 3.3. The capsule at 4 still reaches
    // A but not B, and exits are told before stays.
    EXPECT_EQ(HeardInAStep(), "-B=A");
    EXPECT_EQ(far->heard, "+Witness=Witness=Witness");
}

TEST_F(PhysicsTest, RepeatsAnEntryOnlyAfterAWholeFrameApart) {
    Ref<GameObject> box = Box("A", {});
    EXPECT_EQ(HeardInAStep(), "+A");

    // All of these changes fall between two steps. No step saw the pair apart, so the contact goes
    // on instead of being entered again.
    body->SetHeight(2);
    box->transform().SetParent(GameObject::Create("Holder")->transform());
    box->SetActive(false);
    box->SetActive(true);
    EXPECT_EQ(HeardInAStep(), "=A");

    // Now a whole step runs without the collider: no exit is told, and the next contact counts as
    // new.
    body->SetEnabled(false);
    EXPECT_EQ(HeardInAStep(), "");
    body->SetEnabled(true);
    EXPECT_EQ(HeardInAStep(), "+A");
}

TEST_F(PhysicsTest, HoldsContactsWhilePausedAndDropsThoseOfWhatGoesMeanwhile) {
    Time::SetTimeScale(0);
    Box("A", {});
    Ref<GameObject> hidden = Box("Hidden", {});
    Ref<GameObject> destroyed = Box("Destroyed", {});
    // A was created first, so its entry is told first, and this hook takes away the other two
    // before theirs.
    witness->onEnter = [&](Collider&) {
        hidden->SetActive(false);
        DestroyImmediate(destroyed);
    };
    EXPECT_EQ(HeardInAStep(), "");
    Time::SetTimeScale(1);
    EXPECT_EQ(HeardInAStep(), "+A");
    EXPECT_EQ(HeardInAStep(), "=A");
}

TEST_F(PhysicsTest, BoundsFollowAParentAtOnceEvenWhenHidden) {
    Ref<GameObject> holder = GameObject::Create("Holder");
    Ref<BoxCollider> box = Box("A", {0, 0, 1})->GetComponent<BoxCollider>();
    box->transform().SetParent(holder->transform());
    box->SetSize({1, 2, 4});
    Step();
    holder->SetActive(false);
    holder->transform().SetLocalScale(Vec3(2));
    holder->transform().SetEulerAngles({0, 90, 0});
    // The centre (0, 0, 1) doubles to (0, 0, 2) and turns to (2, 0, 0). The half size (0.5, 1, 2)
    // doubles to (1, 2, 4), and the turn swaps x and z.
    EXPECT_LT(glm::distance(box->bounds().center, Vec3(2, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(box->bounds().extents, Vec3(4, 2, 1)), 1e-4f);
}

TEST_F(PhysicsTest, QueriesSeeThePresentPosesOfTheAskedLayers) {
    Box("Low", {0, -6, 0});
    Box("High", {9, 9, 9})->transform().SetPosition({0, -3, 0});
    Box("Ghost", {0, -1.5f, 0}, kGhost);
    Box("Around", {});
    Box("Off", {0, -2, 0})->SetActive(false);
    const Ray down{{}, -kUp};
    const LayerMask things = LayerMask::Only(kThing);

    // The ray starts inside Around, which therefore does not count, and Off is inactive. High is
    // met at -3 + 0.5 = -2.5, just beyond the 2.4 allowed below.
    std::optional<RaycastHit> nearest = Physics::Raycast(down, 100, things);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->collider->gameObject().name(), "High");
    EXPECT_EQ(nearest->point, Vec3(0, -2.5f, 0));
    EXPECT_FALSE(Physics::Raycast(down, 2.4f, things));

    std::string hits;
    for (const RaycastHit& hit : Physics::RaycastAll(down)) hits += hit.collider->gameObject().name();
    EXPECT_EQ(hits, "GhostHighLow");
    EXPECT_THAT(Physics::OverlapSphere({0, -3, 0}, 2, things), testing::ElementsAre(nearest->collider));
}

}  // namespace
}  // namespace glitzway::engine
