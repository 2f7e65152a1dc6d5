/*
 * Lends instances of a template from a pool and checks their reuse, their removal and a missing
 * template. A path and the template object lead to the same pool.
 */
#include "core/pool/object_pool.h"

#include "support/engine_test.h"

namespace glitzway::tests {
namespace {

using engine::GameObject;
using engine::Ref;

class Pool : public EngineTest {
protected:
    Ref<core::ObjectPool> pool = Spawn<core::ObjectPool>();
    Ref<GameObject> card = DefineTemplate("Card", "{}");
};

TEST_F(Pool, HandsInstancesOutAgainInTheOrderTheyCameBack) {
    EXPECT_FALSE(pool->IsInPool("Card"));
    Ref<GameObject> a = pool->Allocate("Card");
    Ref<GameObject> b = pool->Allocate(card);
    EXPECT_TRUE(pool->IsInPool("Card"));
    // Moved away from the pool, so the child count below shows that Release takes the instance
    // back under it.
    b->transform().SetParent(nullptr);

    pool->Release(b);
    pool->Release(a);
    EXPECT_FALSE(b->activeSelf() || pool->IsInstanceAllocated(b));
    EXPECT_EQ(pool->transform().childCount(), 2);

    // b was released first and comes out first: the pool is a queue, not a stack.
    EXPECT_EQ(pool->Allocate(card, {1, 2, 3}, {}), b);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform().position(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(pool->Allocate("Card"), a);
}

TEST_F(Pool, DestroysWhatItHasForgotten) {
    pool->AddToPool("Card", 3);
    Ref<GameObject> lent = pool->Allocate("Card");
    pool->RemoveFromPool("Card");
    Step();
    // Of three instances the two idle ones are destroyed, after a frame has passed. The lent one
    // survives until it is released.
    EXPECT_EQ(pool->transform().childCount(), 1);
    EXPECT_FALSE(pool->IsInPool(card));

    pool->Release(lent);
    Step();
    // A Ref tests false once its object has been destroyed.
    EXPECT_FALSE(lent);
}

TEST_F(Pool, GivesNothingForAPathWithoutATemplate) {
    pool->AddToPool("Nowhere", 2);
    EXPECT_FALSE(pool->Allocate("Nowhere"));
    EXPECT_FALSE(pool->IsInPool("Nowhere"));
    EXPECT_EQ(Logged("there is no template Nowhere"), 2);
}

}  // namespace
}  // namespace glitzway::tests
