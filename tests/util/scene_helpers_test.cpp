/*
 * Checks the helpers for scene trees, cameras, interface rectangles, clips, types, colors and
 * angles. The tree tests share a small tree in which R has the children A and B, and A has the
 * child A1; some add nodes before they call a helper. The other scene tests build their objects on
 * the same engine fixture, while the tests for plain values need none.
 */
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/statics.h"
#include "engine/input/input_queue.h"
#include "engine/input/screen.h"
#include "support/engine_test.h"
#include "util/numbers/geometry.h"
#include "util/scene/camera_utils.h"
#include "util/scene/clip_override_set_extensions.h"
#include "util/scene/color_utils.h"
#include "util/scene/scene_object_extensions.h"
#include "util/trees/lca_finder.h"
#include "util/trees/tree_snapshot.h"
#include "util/types/reflection_utils.h"
#include "util/ui/touch_utils.h"
#include "util/ui/ui_rect_extensions.h"
#include "util/ui/ui_trigger_extensions.h"

namespace glitzway::util {
namespace {

using namespace engine;

class TreeTest : public tests::EngineTest {
protected:
    static Ref<Transform> Node(std::string name, Ref<Transform> parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }

    // Each node names its parent from earlier in this line, so the order of the declarations
    // matters.
    Ref<Transform> root = Node("R"), a = Node("A", root), a1 = Node("A1", a), b = Node("B", root);
};

TEST_F(TreeTest, WalksInEachOrder) {
    // The walk goes down from the last child first, so B comes before A.
    EXPECT_EQ(TransformExtensions::SelectSubtree(*root), (NodeList{root, b, a, a1}));
    // A node is listed again after each of its children, so the path ends where it began.
    EXPECT_EQ(TreeUtils::GetEulerianPath(*root), (NodeList{root, a, a1, a, root, b, root}));
    EXPECT_EQ(TransformExtensions::GetPath(*a1), "R\n\tA\n\t\tA1\n");
    EXPECT_EQ(TransformExtensions::FindNode(*root, "A1", true), a1);
    // With false, not even a direct child of the root is found.
    EXPECT_FALSE(TransformExtensions::FindNode(*root, "A", false));
}

TEST_F(TreeTest, FindsTheLowestCommonAncestor) {
    Ref<Transform> a2 = Node("A2", a);
    LCAFinder finder(*root);
    EXPECT_EQ(finder.FindLCA(b, a1), root);
    // A node counts as its own ancestor, so the answer may be one of the two nodes asked about.
    EXPECT_EQ(finder.FindLCA(a1, a), a);
    EXPECT_EQ(finder.FindLCA(a1, a1), a1);
    EXPECT_EQ(finder.FindLCA({a1, a2, a1}), a);
    // One node outside the finder's tree leaves the whole list without an answer, though a1 and b
    // share the root.
    EXPECT_FALSE(finder.FindLCA({a1, Node("Elsewhere"), b}));
}

TEST_F(TreeTest, ASnapshotKeepsTheLastOfTwoNamesakes) {
    Ref<Transform> secondA = Node("A", root);
    TreeSnapshot snapshot(*root);
    // The snapshot knows nodes by name. The second A takes the place of the first, and A1
    // disappears along with its parent; the skeleton print below reads the tree itself and shows
    // both.
    EXPECT_EQ(snapshot.ToString(), " R\n\t A\n\t B\n");
    EXPECT_EQ(snapshot["A"]->Root(), secondA);
    EXPECT_FALSE(snapshot.Contains(*a));
    EXPECT_FALSE(snapshot.Contains("A1"));
    EXPECT_EQ(SkeletonUtils::PrintSkeleton(*root), " R\n\t A\n\t\t A1\n\t B\n\t A\n");
}

TEST_F(TreeTest, AligningStopsWhereTheTreesDiffer) {
    Ref<Transform> copy = TreeOperations::Clone(root, true);
    // Added after the cloning, so that A now has a child which its copy lacks. A itself is still
    // aligned, but nothing below it is.
    Node("Extra", a);
    a->SetLocalPosition(kUp);
    a1->SetLocalPosition(kUp);
    TransformExtensions::AlignLocalTo(*copy, *root);
    EXPECT_EQ(copy->Find("A")->localPosition(), kUp);
    EXPECT_EQ(copy->Find("A/A1")->localPosition(), Vec3());
}

using SceneHelpersTest = tests::EngineTest;

TEST_F(SceneHelpersTest, ACameraStaysInsideItsArea) {
    Ref<Camera> original = ComponentUtils::CreateComponentObject<Camera>(false);
    original->gameObject().AddComponent<AudioListener>();
    original->fieldOfView = 90;
    original->transform().SetPosition({-50, 50, -10});
    Ref<Camera> camera = CameraUtils::CloneCamera(original);
    EXPECT_EQ(camera->gameObject().name(), "Camera_clone");
    EXPECT_FALSE(camera->GetComponent<AudioListener>()->enabled());

    Edges area{.left = {-20, 0, 0}, .right = {20, 0, 0}, .top = {0, 30, 10}, .bottom = {0, -30, 0}};
    // Only the height is corrected here, and x stays at -50. The top edge lies 20 in front of the
    // camera, where a 90 degree view reaches 20 up, so the camera may rise to 30 - 20 = 10.
    CameraUtils::FixCameraToBoundries(*camera, camera->transform(), area, false, true);
    EXPECT_NEAR(glm::distance(camera->transform().position(), Vec3(-50, 10, -10)), 0, 1e-3);
    // The left edge is only 10 away, so half the view's width there is 10 times the aspect.
    EXPECT_NEAR(CameraUtils::GetAdjustedWorldCenterPoint(*camera, area, -50, 0).x, -20 + 10 * camera->aspect(), 1e-3);
}

TEST_F(SceneHelpersTest, PlacesARectangleByItsCornerAndHearsAPressOnIt) {
    LoadScene("Menu", R"({"Screen": {"Canvas": {}, "children": {
        "Pad": {"Rect": {"pivot": [0.25, 0.5]}, "HitCatcher": {}, "EventTrigger": {}}}}})");
    Ref<GameObject> pad = GameObject::Find("Pad");
    // The width comes first, because the position is worked out from it. With the pivot at a
    // quarter, three quarters of 200 lie to its right: 10 - 150 = -140.
    UiRectExtensions::SetWidth(RectTransform::Of(*pad), 200);
    UiRectExtensions::SetRightTopPosition(RectTransform::Of(*pad), {10, 20});
    EXPECT_EQ(pad->transform().localPosition(), Vec3(-140, -30, 0));

    int presses = 0;
    UiTriggerExtensions::AddTriggertListener(*pad->GetComponent<EventTrigger>(), EventTriggerType::PointerDown,
                                             [&](const PointerEventData&) { ++presses; });
    Step();
    // The pad reaches from -190 to 10 across and from -80 to 20 upwards, so the middle of the
    // screen is on it.
    Static<InputQueue>().Press(Vec2(Screen::size()) / 2.f);
    Step();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(TouchUtils::IsTouchingEngineGUI());
}

TEST(ClipOverrides, OnlyARealReplacementIsActive) {
    using namespace ClipOverrideSetExtensions;
    ClipOverrideSet set{{"Idle", ""}, {"Roll", "Roll"}, {"Run", "Strut"}};
    EXPECT_EQ(GetDump(set), "Idle => null\nRoll => Roll\nRun => Strut\n");
    // A pair without a replacement, or with the clip itself as the replacement, is not active.
    EXPECT_EQ(GetDump(GetActivePairs(set)), "Run => Strut\n");
}

struct IProp : Object {};
struct Lamp : IProp {};

TEST_F(SceneHelpersTest, MakesRegisteredTypesByName) {
    Types().AddBindable<Lamp, IProp>();
    EXPECT_EQ(ReflectionUtils::Create("Lamp")->typeName(), "Lamp");
    EXPECT_FALSE(ReflectionUtils::Create("Rope"));
    EXPECT_EQ(ReflectionUtils::FindTypes("Lamp", typeid(IProp)).size(), 1u);
    // A type is not listed under itself, only under the base it was registered with.
    EXPECT_TRUE(ReflectionUtils::FindTypes("Lamp", typeid(Lamp)).empty());
}

TEST(Colors, HexTruncatesAndDefaultsToOpaque) {
    // Channels are first limited to 0 and 1. Then 0.5 * 255 = 127.5 is cut to 127, which is 7F,
    // and 63.75 to 63, which is 3F.
    EXPECT_EQ(ColorExtensions::ToHex({2, 0.5f, -1, 0.25f}, true), "FF7F003F");
    EXPECT_EQ(ColorUtils::HexToColor("FF0000"), (Color{1, 0, 0, 1}));
    EXPECT_THROW(ColorUtils::HexToColor("FF00"), std::invalid_argument);
}

TEST(Angles, WholeTurnsKeepTheirSign) {
    // Whole turns end at 360 or -360 instead of 0, while 0 itself stays 0. Other angles keep the
    // remainder with its sign, so -400 gives -40; infinity gives 0.
    for (auto [angle, clamped] :
         {std::pair{725.f, 5.f}, {720, 360}, {-720, -360}, {-400, -40}, {0, 0}, {INFINITY, 0}}) {
        EXPECT_EQ(GeomUtils::ClampDegrees(angle), clamped);
    }
}

}  // namespace
}  // namespace glitzway::util
