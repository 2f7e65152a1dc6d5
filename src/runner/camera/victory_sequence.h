#pragma once

#include <array>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text/text.h"
#include "runner/camera/camera_controller.h"
#include "util/routines/routine_manager.h"

namespace glitzway::runner {

/// The show at the third star: the street fades away, a camera of its own swings round to the runner's face, and the
/// objective sails past on a banner. It ends in `endIdle`.
class VictorySequence : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    engine::Ref<PlayerController> player;

private:
    void PlayVictory();
    void Init();
    engine::Coroutine PlayVictoryRoutine();
    void TakeOverFromTheRun();
    /// Carries the victory camera to the close-up in front of the runner, turning as a plain tween would, but on a way
    /// that bends round the runner so that it stays in the picture.
    void SwingRoundTheRunner();
    void Celebrate();
    void SlideBanner(int anchor);

    engine::Ref<engine::GameObject> _holder;
    engine::Ref<engine::GameObject> _uiHolder;
    engine::Ref<CameraController> _camController;
    engine::Ref<engine::Transform> _playerCamera;
    /// Shows the street behind the runner from the run camera's place, in its light, until the backdrop covers it.
    engine::Ref<engine::Camera> _gameCamera;
    engine::Ref<engine::Transform> _playerTarget;
    engine::Ref<engine::Transform> _customCamTarget;
    engine::Ref<engine::SpriteRenderer> _whiteBackground;
    engine::Ref<engine::SpriteRenderer> _stripes;
    engine::Ref<engine::Transform> _objectiveBanner;
    engine::Ref<engine::Text> _objectiveDescription;
    /// Where the banner comes from, rests and goes to.
    std::array<engine::Ref<engine::Transform>, 3> _anchors;
    std::vector<engine::Ref<engine::ParticleSystem>> _winSfx;

    engine::Vec3 _stripesScale;
    util::RoutineHandle _victoryRoutineNode;
};

}  // namespace glitzway::runner
