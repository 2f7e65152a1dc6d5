/*
 * Clones cameras and keeps a camera's view inside the borders of a scene area.
 * FixCameraToBoundries asks GetAdjustedWorldCenterPoint for the allowed x and y, which takes its
 * limits from the four edge functions. Each of those moves its edge inward by half the view size
 * from GetViewportCenterInWorldPoint, worked out at that edge's own z.
 */
#include "util/scene/camera_utils.h"

#include "engine/audio/audio_source.h"
#include "engine/input/screen.h"
#include "util/collections/collection_extensions.h"

namespace glitzway::util {

using engine::Camera;
using engine::Ref;
using engine::Vec3;

void Edges::Describe(engine::Fields& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void CameraMovementData::Describe(engine::Fields& fields) {
    fields("contentCamera", contentCamera);
    fields("cameraTransform", cameraTransform);
    fields("allowHorizontalMove", allowHorizontalMove);
    fields("allowVerticalMove", allowVerticalMove);
}

namespace CameraUtils {

Ref<Camera> CloneCamera(const Ref<Camera>& original) {
    Ref<Camera> clone = engine::Instantiate(original);
    clone->CopyFrom(*original);
    clone->gameObject().SetName(original->gameObject().name() + "_clone");
    if (auto listener = clone->GetComponent<engine::AudioListener>()) listener->SetEnabled(false);
    return clone;
}

std::vector<Ref<Camera>> CloneCameras(std::span<const Ref<Camera>> originals) {
    return ICollectionExtensions::Select(originals, CloneCamera);
}

Ref<Camera> CloneMainCamera() {
    return CloneCamera(Camera::main());
}

Vec3 GetViewportCenterInWorldPoint(const Camera& camera, float targetZ, float cameraZ) {
    // kOwnZ is infinity, which compares equal to itself, so the test is exact. A camera at z -10
    // and a target at z 0 give a distance of 10.
    float distance = targetZ - (cameraZ == kOwnZ ? camera.transform().position().z : cameraZ);
    // Half the diagonal between opposite view corners at one depth; the camera's own position
    // cancels out in the subtraction.
    return (camera.ViewportToWorldPoint({1, 1, distance}) - camera.ViewportToWorldPoint({0, 0, distance})) / 2.f;
}

Vec3 GetScreenCenterInWorldPoint(const Camera& camera) {
    float distance = -camera.transform().position().z;
    return (camera.ScreenToWorldPoint({engine::Screen::size(), distance}) -
            camera.ScreenToWorldPoint({0, 0, distance})) /
           2.f;
}

float GetLeftMostCameraPosInScene(const Camera& camera, Vec3 leftEdge, float cameraPosition) {
    // An edge at x -20 and a half width of 5 put the limit at -15; on the other side, a right edge
    // at 20 gives 15.
    return leftEdge.x + GetViewportCenterInWorldPoint(camera, leftEdge.z, cameraPosition).x;
}

float GetRightMostCameraPosInScene(const Camera& camera, Vec3 rightEdge, float cameraPosition) {
    return rightEdge.x - GetViewportCenterInWorldPoint(camera, rightEdge.z, cameraPosition).x;
}

float GetTopMostCameraPosInScene(const Camera& camera, Vec3 topEdge, float cameraPosition) {
    return topEdge.y - GetViewportCenterInWorldPoint(camera, topEdge.z, cameraPosition).y;
}

float GetBottomMostCameraPosInScene(const Camera& camera, Vec3 bottomEdge, float cameraPosition) {
    return bottomEdge.y + GetViewportCenterInWorldPoint(camera, bottomEdge.z, cameraPosition).y;
}

engine::Vec2 GetAdjustedWorldCenterPoint(const Camera& camera, const Edges& rect, float x, float y) {
    // When the area is smaller than the view, low exceeds high, which std::clamp does not permit.
    // Here a value below low becomes low and any other becomes high.
    auto within = [](float value, float low, float high) { return value < low ? low : std::min(value, high); };
    return {
        within(x, GetLeftMostCameraPosInScene(camera, rect.left), GetRightMostCameraPosInScene(camera, rect.right)),
        within(y, GetBottomMostCameraPosInScene(camera, rect.bottom), GetTopMostCameraPosInScene(camera, rect.top))};
}

void FixCameraToBoundries(const Camera& camera, engine::Transform& cameraTransform, const Edges& bounds,
                          bool allowHorizontalMove, bool allowVerticalMove) {
    Vec3 position = cameraTransform.position();
    engine::Vec2 allowed = GetAdjustedWorldCenterPoint(camera, bounds, position.x, position.y);
    // An axis that may not move keeps its old coordinate, and z is written back unchanged.
    if (allowHorizontalMove) position.x = allowed.x;
    if (allowVerticalMove) position.y = allowed.y;
    cameraTransform.SetPosition(position);
}

}  // namespace CameraUtils
}  // namespace glitzway::util
