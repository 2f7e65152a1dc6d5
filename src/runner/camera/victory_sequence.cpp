#include "runner/camera/victory_sequence.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "presentation/panels/fades.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "runner/sounds.h"

namespace glitzway::runner {

namespace {

namespace Tweens = engine::Tweens;
using engine::Ease;
using engine::Quat;
using engine::Seconds;
using engine::Vec3;

constexpr int kMagnetArmLayer = 2;

// The beats of the show, in seconds. The backdrop is whole by the end of the take-over, so that the street is only ever
// seen from where the run's camera left it, which is clear of everything: a camera swinging round the runner would
// pass through lamp posts, awnings and palms beside the road.
constexpr float kTakeOver = 0.2f;
constexpr float kSwingSeconds = 0.6f;
constexpr float kBeforeCelebrating = 0.3f;
constexpr float kBeforeTheStripes = 0.5f;
constexpr float kStripesGrowSeconds = 0.6f;
constexpr float kStripesFadeSeconds = 1;
constexpr float kStripesTurnSeconds = 10;
constexpr float kStripesTurnDegrees = 150;
constexpr float kBannerRests = 1;
constexpr float kBannerLeaves = 2;
constexpr float kBannerSlideSeconds = 0.5f;
constexpr float kRunnerStepSeconds = 0.4f;
/// The result card comes once the run's end is saved, within a few frames; the celebration waits for it no longer.
constexpr float kLongestWaitForTheResult = 2;
/// The camera swings round the middle of the runner, this high above the place where the runner stands at the end.
constexpr float kSwingPivotHeight = 0.45f;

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
    // A restart finds the run's camera back, even within the moment when the celebration leaves.
    CoreEventManager::Events->levelRestart += {this, [this] {
                                                   util::RoutineManager::destroyRoutine(_victoryRoutineNode);
                                                   _holder->SetActive(false);
                                                   _camController->gameObject().SetActive(true);
                                               }};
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
    co_yield Seconds{kTakeOver};

    _uiHolder->SetActive(true);
    _gameCamera->gameObject().SetActive(false);
    SwingRoundTheRunner();
    co_yield Seconds{kBeforeCelebrating};

    Celebrate();
    co_yield Seconds{kBeforeTheStripes};

    _stripes->transform().SetLocalScale({});
    Tweens::Scale(_stripes->transform(), _stripesScale, {.duration = kStripesGrowSeconds, .ease = Ease::BackOut});
    FadeIn(*_stripes, {.duration = kStripesFadeSeconds, .ease = Ease::BackOut});
    Tweens::LocalRotation(_stripes->transform(), engine::FromEuler({0, 0, kStripesTurnDegrees}),
                          {.duration = kStripesTurnSeconds});
    SlideBanner(1);
    co_yield Seconds{kBannerRests};

    SlideBanner(2);
    co_yield Seconds{kBannerLeaves};

    // The result card fades in over the celebration, which leaves for the street once the card covers it.
    GameEventManager::Events->endIdle();
    const float asked = engine::Time::unscaledTime();
    while (engine::Time::unscaledTime() - asked < kLongestWaitForTheResult &&
           !(IRunHud::instance && IRunHud::instance->state() == HudState::RUN_OVER)) {
        co_yield engine::NextFrame{};
    }
    for (const float shown = engine::Time::unscaledTime();
         engine::Time::unscaledTime() - shown < presentation::kFadeSeconds;) {
        co_yield engine::NextFrame{};
    }
    _holder->SetActive(false);
    _camController->gameObject().SetActive(true);
}

void VictorySequence::TakeOverFromTheRun() {
    player->animator().SetLayerWeight(kMagnetArmLayer, 0);
    _holder->SetActive(true);
    _gameCamera->gameObject().SetActive(true);
    const ObjectiveDescription& objective = GameRuntime::Runtime->currentObjective().description();
    _objectiveDescription->SetText(objective.Sentence(objective.threeStarAmount));
    FadeIn(*_whiteBackground, {.duration = kTakeOver});

    const engine::Camera& runCamera = *_camController->gameCamera;
    // The street keeps the light of the zone that the run was in.
    _gameCamera->lighting = runCamera.lighting;
    const engine::Transform& lens = runCamera.transform();
    transform().SetPosition(_camController->transform().position());
    _playerCamera->SetPosition(lens.position());
    _playerCamera->SetRotation(lens.rotation());
    _playerTarget->SetPosition(player->transform().position());
    _camController->gameObject().SetActive(false);
    Tweens::Position(player->transform(), player->transform().position() + engine::kForward,
                     {.duration = kRunnerStepSeconds});
}

void VictorySequence::SwingRoundTheRunner() {
    struct Swing {
        Vec3 pivot, fromOffset, toOffset;
        Quat from, to;
    };
    auto swing = std::make_shared<Swing>();
    engine::Transform& lens = *_playerCamera;
    engine::Ref<engine::Transform> closeUp = _customCamTarget;
    const Vec3 pivot = _playerTarget->position() + engine::kForward + engine::kUp * kSwingPivotHeight;
    auto begin = [swing, &lens, closeUp, pivot] {
        *swing = {pivot, lens.position() - pivot, closeUp->position() - pivot, lens.rotation(), closeUp->rotation()};
    };
    // The turn is the same as a plain tween of the rotation; the way bends round the pivot with the turn, so the camera
    // sees the pivot move straight across its picture from where it was to where it ends, and never loses it.
    auto apply = [swing, &lens](float share) {
        const Quat turn = Tweens::Mix(swing->from, swing->to, share);
        const Quat turned = turn * glm::inverse(swing->from);
        const Vec3 unturnedEnd = glm::inverse(swing->to * glm::inverse(swing->from)) * swing->toOffset;
        lens.SetPosition(swing->pivot + turned * Tweens::Mix(swing->fromOffset, unturnedEnd, share));
        lens.SetRotation(turn);
    };
    Tweens::Start(lens, std::move(begin), std::move(apply), {.duration = kSwingSeconds, .ease = Ease::SineOut});
}

void VictorySequence::Celebrate() {
    for (const auto& effect : _winSfx) effect->Play();
    player->animator().SetTrigger("victory");
    player->animator().SetFloat("victorySelector", player->playerHasState(PlayerState::FLY));
}

void VictorySequence::SlideBanner(int anchor) {
    Tweens::LocalPosition(*_objectiveBanner, _anchors[anchor]->localPosition(),
                          {.duration = kBannerSlideSeconds, .ease = Ease::BackOut});
}

}  // namespace glitzway::runner
