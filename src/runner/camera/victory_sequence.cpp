#include "runner/camera/victory_sequence.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/input/input.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "runner/sounds.h"

namespace glitzway::runner {

namespace {

namespace Tweens = engine::Tweens;
using engine::Ease;
using engine::Seconds;

constexpr int kMagnetArmLayer = 2;

void FadeIn(engine::SpriteRenderer& sprite, engine::TweenOptions options) {
    Tweens::Value(
        sprite, [](engine::SpriteRenderer& self) { return self.color.a; },
        [](engine::SpriteRenderer& self, float alpha) { self.color.a = std::min(alpha, 1.f); }, 1.f,
        std::move(options));
}

}  // namespace

void VictorySequence::Describe(engine::Fields& fields) {
    fields("holder", _holder);
    fields("uiHolder", _uiHolder);
    fields("camController", _camController);
    fields("playerCamera", _playerCamera);
    fields("gameCamera", _gameCamera);
    fields("playerTarget", _playerTarget);
    fields("customCamTarget", _customCamTarget);
    fields("whiteBackground", _whiteBackground);
    fields("stripes", _stripes);
    fields("objectiveBanner", _objectiveBanner);
    fields("objectiveDescription", _objectiveDescription);
    fields("winSfx", _winSfx);
    fields("Anchors", _anchors);
}

void VictorySequence::Start() {
    _stripesScale = _stripes->transform().localScale();
    GameEventManager::Events->objectiveStarReached += {this, [this](int star) {
                                                           if (star == Objective::kAllStars) PlayVictory();
                                                       }};
    CoreEventManager::Events->levelRestart += {this, [this] { _holder->SetActive(false); }};
}

void VictorySequence::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) PlayVictory();
}

void VictorySequence::PlayVictory() {
    Init();
    if (IRunHud::instance) IRunHud::instance->SetState(HudState::END_IDLE);
    util::RoutineManager::destroyRoutine(_victoryRoutineNode);
    engine::AudioManager::TriggerPlaylistClip(sounds::kVictory);
    _victoryRoutineNode = util::RoutineManager::Core().startRoutine(*this, PlayVictoryRoutine());
}

void VictorySequence::Init() {
    _holder->SetActive(false);
    _uiHolder->SetActive(false);
    _gameCamera->gameObject().SetActive(false);
    _whiteBackground->color = {1, 1, 1, 0};
    _stripes->color.a = 0;
    Tweens::DestroyAllOf(_stripes->transform());
    _stripes->transform().SetLocalEulerAngles({});
    _objectiveBanner->SetLocalPosition(_anchors[0]->localPosition());
}

engine::Coroutine VictorySequence::PlayVictoryRoutine() {
    TakeOverFromTheRun();
    co_yield Seconds{0.2f};

    _uiHolder->SetActive(true);
    const engine::TweenOptions swing{.duration = 0.6f, .ease = Ease::SineOut};
    Tweens::Position(*_playerCamera, _customCamTarget->position(), swing);
    Tweens::Rotation(*_playerCamera, _customCamTarget->rotation(), swing);
    co_yield Seconds{0.3f};

    Celebrate();
    co_yield Seconds{0.5f};

    _stripes->transform().SetLocalScale({});
    Tweens::Scale(_stripes->transform(), _stripesScale, {.duration = 0.6f, .ease = Ease::BackOut});
    FadeIn(*_stripes, {.duration = 1, .ease = Ease::BackOut});
    Tweens::LocalRotation(_stripes->transform(), engine::FromEuler({0, 0, 150}), {.duration = 10});
    SlideBanner(1);
    co_yield Seconds{1};

    SlideBanner(2);
    co_yield Seconds{2};

    _holder->SetActive(false);
    _camController->gameObject().SetActive(true);
    GameEventManager::Events->endIdle();
}

void VictorySequence::TakeOverFromTheRun() {
    player->animator().SetLayerWeight(kMagnetArmLayer, 0);
    _holder->SetActive(true);
    _gameCamera->gameObject().SetActive(true);
    const ObjectiveDescription& objective = GameRuntime::Runtime->currentObjective().description();
    _objectiveDescription->SetText(objective.Sentence(objective.threeStarAmount));
    FadeIn(*_whiteBackground, {.duration = 0.5f});

    const engine::Transform& lens = _camController->gameCamera->transform();
    transform().SetPosition(_camController->transform().position());
    _playerCamera->SetPosition(lens.position());
    _playerCamera->SetRotation(lens.rotation());
    _playerTarget->SetPosition(player->transform().position());
    _camController->gameObject().SetActive(false);
    Tweens::Position(player->transform(), player->transform().position() + engine::kForward, {.duration = 0.4f});
}

void VictorySequence::Celebrate() {
    _gameCamera->gameObject().SetActive(false);
    for (const auto& effect : _winSfx) effect->Play();
    player->animator().SetTrigger("victory");
    player->animator().SetFloat("victorySelector", player->playerHasState(PlayerState::FLY));
}

void VictorySequence::SlideBanner(int anchor) {
    Tweens::LocalPosition(*_objectiveBanner, _anchors[anchor]->localPosition(),
                          {.duration = 0.5f, .ease = Ease::BackOut});
}

}  // namespace glitzway::runner
