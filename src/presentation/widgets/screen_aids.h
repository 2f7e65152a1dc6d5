#pragma once

#include <memory>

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
