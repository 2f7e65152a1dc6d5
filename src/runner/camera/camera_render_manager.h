#pragma once

#include "engine/graphics/camera.h"

namespace glitzway::runner {

/// The four main cameras, which a screen that covers everything switches off while it is up.
namespace CameraRenderManager {

enum class Type { MAP_MAIN, MAP_UI, GAME_MAIN, GAME_UI };

inline void DescribeEnum(engine::EnumNames<Type>& names) {
    names.InOrder({"MAP_MAIN", "MAP_UI", "GAME_MAIN", "GAME_UI"});
}

/// It takes the place of an earlier one, and leaves it when it is destroyed.
void CameraSubscribe(engine::Camera& camera, Type type);
void Activate();
void Deactivate();

}  // namespace CameraRenderManager

/// Registers the camera on its object.
class CamRenderSubscriber : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override { fields("type", _type); }
    void Awake() override { CameraRenderManager::CameraSubscribe(*GetComponent<engine::Camera>(), _type); }

private:
    CameraRenderManager::Type _type = CameraRenderManager::Type::MAP_MAIN;
};

}  // namespace glitzway::runner
