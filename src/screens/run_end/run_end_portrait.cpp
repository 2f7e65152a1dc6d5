#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/raw_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "runner/player/player_controller.h"
#include "screens/run_end/run_end_screen.h"

namespace glitzway::screens {

namespace {

/// The character stands in front of its own camera, a little below and behind it.
constexpr engine::Vec3 kCameraFromPlayer{0, 0.34f, -1.1f};
constexpr float kDeathPose = 4;
/// Without a portrait the camera draws on the screen, in a window whose left edge follows the screen's shape.
constexpr float kViewportXPerAspect = 0.75f, kViewportXOffset = 1.03f;
/// Where the portrait's fog begins, as a share of its camera's reach.
constexpr float kPortraitFogStarts = 0.4f;
/// The portrait is taken once the pose has been applied, and again when a fall has ended.
constexpr int kFirstPortraitFrame = 2;
constexpr int kLastPortraitFrame = 75;

}  // namespace

void RunEndScreen::PoseCharacter() {
    if (!runner::PlayerController::player) return;
    runner::PlayerController& player = *runner::PlayerController::player;
    engine::Transform& model = player.animator().transform();
    if (_playerCamera) {
        _playerCamera->transform().SetPosition(player.transform().position() + kCameraFromPlayer);
        if (_playerPortrait) {
            ShowCameraOnPortrait();
        } else if (const engine::Ref<engine::Camera> main = engine::Camera::main()) {
            _playerCamera->viewport.position.x = main->aspect() * kViewportXPerAspect - kViewportXOffset;
        }
    }
    model.SetLocalPosition({});
    if (state != State::WIN) {
        player.animator().SetFloat("deathSelector", kDeathPose);
        player.animator().SetTrigger("die");
        return;
    }
    player.animator().Play("Idle");
    player.transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    model.SetLocalEulerAngles({0, 180, 0});
}

void RunEndScreen::ShowCameraOnPortrait() {
    // The panel covers the screen, so the camera draws into the portrait's picture, as sharp as the screen shows it.
    const engine::Canvas* canvas = engine::Canvas::RootOf(_playerPortrait->gameObject());
    const float scale = canvas ? canvas->scaleFactor() : 1;
    const engine::Vec2 size = _playerPortrait->gameObject().GetComponent<engine::RectTransform>()->size() * scale;
    const int width = std::max(1, static_cast<int>(std::lround(size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y)));
    const std::shared_ptr<engine::RenderTexture>& texture = _playerCamera->targetTexture;
    if (!texture || texture->width() != width || texture->height() != height) {
        _playerCamera->targetTexture = std::make_shared<engine::RenderTexture>(width, height);
    }
    _playerCamera->viewport = {{0, 0}, {1, 1}};
    // The world's own light, as the run had it, with a fog that hides all by the far clip: the world behind the panel
    // is drawn too, and the portrait need not draw it again in full.
    if (const engine::Ref<engine::Camera> main = engine::Camera::main()) {
        auto lighting = std::make_shared<engine::Lighting>(main->presentLighting());
        lighting->fogRange = {_playerCamera->farClip * kPortraitFogStarts, _playerCamera->farClip};
        _playerCamera->lighting = std::move(lighting);
    }
    _playerPortrait->SetTexture(_playerCamera->targetTexture);
    // A still, not a film: a second live picture of the world would break the drawing budget. It is taken as the pose
    // begins, and again once a fall has come to rest.
    _playerCamera->SetEnabled(false);
    _portraitFrames = 0;
    _updater -= {this, &RunEndScreen::TakePortrait};
    _updater += {this, &RunEndScreen::TakePortrait};
}

void RunEndScreen::TakePortrait() {
    ++_portraitFrames;
    if (_portraitFrames != kFirstPortraitFrame && _portraitFrames != kLastPortraitFrame) return;
    if (_playerCamera) _playerCamera->Render();
    if (_portraitFrames != kLastPortraitFrame) return;
    _updater -= {this, &RunEndScreen::TakePortrait};
}

}  // namespace glitzway::screens
