#pragma once

#include <memory>

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/drawing/graphic.h"

namespace glitzway::presentation {

/// Dims a button in the world, and the carpet under it, while it is pressed.
class ButtonClickedEffectScript : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void dimObjects() { Show(_dimmedMat); }
    void resetObjects() { Show(_normalMat); }

private:
    void Show(const std::shared_ptr<engine::Material>& material);

    engine::Ref<engine::MeshRenderer> _button;
    engine::Ref<engine::MeshRenderer> _buttonCarpet;
    std::shared_ptr<engine::Material> _normalMat;
    std::shared_ptr<engine::Material> _dimmedMat;
};

/// Holds the music while the application lacks the focus.
class FocusListener : public engine::Behaviour {
public:
    void OnApplicationFocus(bool focused) override;
};

/// Behind a dimmer, the scene's motion hardly shows, and painting it again each frame costs as much as the panel over
/// it. While this is enabled, all that lies behind its graphic stands still: the world's camera shows the picture that
/// it took as the dimmer came, taking another only if the camera itself moves, and the overlays painted before the
/// dimmer keep to how they stood. A world that some other part of the game holds still is left to it. The world is
/// whatever camera is the main one in each frame: a dimmer may come while another camera shows the scene, as the
/// result comes at the end of the victory's.
class StillWorldBehind : public engine::Behaviour {
public:
    void OnEnable() override;
    void LateUpdate() override { HoldTheWorld(); }
    void OnDisable() override;

private:
    void HoldTheWorld();
    void LetGo();

    engine::Ref<engine::Camera> _held;
};

class InvisibleClickablePanel : public engine::HitCatcher {};

/// Moves its whole tree under a new object at the origin.
class UICanvasFixer : public engine::Behaviour {
public:
    void Start() override;
};

/// Offers a scene's three backgrounds to whoever wants one.
class ImageResources : public engine::Behaviour {
public:
    inline static engine::Ref<ImageResources> getImgRes;

    std::shared_ptr<engine::Sprite> backgroundGreen, backgroundYellow, backgroundPink;

    void Describe(engine::Fields& fields) override;
    void Start() override { getImgRes = this; }
};

}  // namespace glitzway::presentation
