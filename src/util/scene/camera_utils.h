#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/graphics/camera.h"

namespace glitzway::util {

/// The borders of a scene area: the x of `left` and `right` and the y of `top` and `bottom`, each at its own depth z.
struct Edges {
    engine::Vec3 left, right, top, bottom;

    void Describe(engine::Fields& fields);
};

/// The arguments of `FixCameraToBoundries`, kept on an object.
class CameraMovementData : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Camera> contentCamera;
    engine::Ref<engine::Transform> cameraTransform;
    bool allowHorizontalMove = false;
    bool allowVerticalMove = false;
};

/// Marks a place for a camera.
class CameraLocator : public engine::Behaviour {};

/// All but the clones are for a camera that looks along z.
namespace CameraUtils {

/// Stands for the camera's own z.
inline constexpr float kOwnZ = std::numeric_limits<float>::infinity();

/// A copy of the camera's object, named "<name>_clone", with its audio listener switched off.
engine::Ref<engine::Camera> CloneCamera(const engine::Ref<engine::Camera>& original);
std::vector<engine::Ref<engine::Camera>> CloneCameras(std::span<const engine::Ref<engine::Camera>> originals);
engine::Ref<engine::Camera> CloneMainCamera();

/// Half the size of the view on the plane at `targetZ`.
engine::Vec3 GetViewportCenterInWorldPoint(const engine::Camera& camera, float targetZ, float cameraZ = kOwnZ);
/// Half the size of the whole screen on the plane z = 0.
engine::Vec3 GetScreenCenterInWorldPoint(const engine::Camera& camera);

/// How far the camera may go before it sees past an edge.
float GetLeftMostCameraPosInScene(const engine::Camera& camera, engine::Vec3 leftEdge, float cameraPosition = kOwnZ);
float GetRightMostCameraPosInScene(const engine::Camera& camera, engine::Vec3 rightEdge, float cameraPosition = kOwnZ);
float GetTopMostCameraPosInScene(const engine::Camera& camera, engine::Vec3 topEdge, float cameraPosition = kOwnZ);
float GetBottomMostCameraPosInScene(const engine::Camera& camera, engine::Vec3 bottomEdge,
                                    float cameraPosition = kOwnZ);

/// The point kept within those four limits, of which the left and bottom ones are tested first.
engine::Vec2 GetAdjustedWorldCenterPoint(const engine::Camera& camera, const Edges& rect, float x, float y);
void FixCameraToBoundries(const engine::Camera& camera, engine::Transform& cameraTransform, const Edges& bounds,
                          bool allowHorizontalMove, bool allowVerticalMove);

}  // namespace CameraUtils
}  // namespace glitzway::util
