/*
 * Ties the runner to the rest of the game: it takes its references from the engine, subscribes to
 * the core and game events, resets itself between runs and filters commands during the tutorial.
 * The setup and reset overrides call the base version first and then add the runner's own part.
 * Power-ups take a detour through the manager: ActivatePowerup only asks for one, and the change
 * on the runner follows when powerupCollected reaches OnPowerupCollected. Update polls the cheat
 * keys before the base class handles the frame.
 */
#include "runner/player/player_controller.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "runner/camera/camera_controller.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/powerups/powerup_manager.h"
#include "runner/runtime/game_runtime.h"
#include "runner/sounds.h"
#include "runner/triggers/interaction_manager.h"
#include "runner/world/arc.h"

namespace glitzway::runner {
namespace {

using engine::KeyCode;

// These go through ActivatePowerup just as a real pickup does, so a cheated power-up gets its
// usual duration.
constexpr std::pair<KeyCode, PowerupType> kPowerupCheats[] = {
    {KeyCode::Alpha1, PowerupType::BUBBLE},     {KeyCode::Alpha2, PowerupType::DOUBLE_STARS},
    {KeyCode::Alpha3, PowerupType::FAME_BOOST}, {KeyCode::Alpha4, PowerupType::MAGNET},
    {KeyCode::Alpha5, PowerupType::SHOES},      {KeyCode::Alpha6, PowerupType::SUPER_COSTUME},
};
// The number is the star passed to objectiveStarReached, so the cheat reaches the listeners of
// that event and not just OnStarAchieved.
constexpr std::pair<KeyCode, int> kStarCheats[] = {{KeyCode::Keypad1, 1}, {KeyCode::Keypad2, 2}, {KeyCode::Keypad3, 3}};

}  // namespace

using enum PlayerState;

void PlayerController::Describe(engine::Fields& fields) {
    CorePlayerController::Describe(fields);
    fields("powerupManager", _powerupManager);
    fields("bubbleMesh", _bubbleMesh);
    fields("magnet", _magnet);
    fields("shoesMesh", _shoesMesh);
    fields("costumePowerup", _costumePowerup);
    fields("fameAura", _fameAura);
    fields("superModifiers", _superModifiers);
}

void PlayerController::Inject(engine::Injector& inject) {
    CorePlayerController::Inject(inject);
    inject(_interactionManager);
}

void PlayerController::Awake() {
    CorePlayerController::Awake();
    // A runner that wakes later overwrites this, so the static reference points at the latest one.
    player = this;
}

void PlayerController::Start() {
    CorePlayerController::Start();
    animator().Play(GameRuntime::Runtime->IsTutorial() ? "Intro" : "ShortIntro");
    // The arc is made once and kept. LaySkyLine empties and refills it for a costume flight
    // instead of creating another.
    _skyline = engine::Instantiate(engine::Resources::LoadTemplate("Specials/Arc"))->GetComponent<Arc>();
}

void PlayerController::Update() {
    EditorCheats();
    CorePlayerController::Update();
}

void PlayerController::Subscribe() {
    CorePlayerController::Subscribe();
    CoreEventManager& core = *CoreEventManager::Events;
    core.powerupCollected += {this, &PlayerController::OnPowerupCollected};
    core.powerupExpired += {this, &PlayerController::OnPowerupExpired};

    GameEventManager& game = *GameEventManager::Events;
    game.playerRevive += {this, &PlayerController::OnPlayerRevive};
    game.objectiveStarReached += {this, &PlayerController::OnStarAchieved};
    game.tutorialStart += {this, &PlayerController::OnTutorialStart};
    game.tutorialEnd += {this, &PlayerController::OnTutorialEnd};
    game.tutorialCommandFilter += {this, &PlayerController::SetTutorialFilterCommand};
}

void PlayerController::CommonReset() {
    CorePlayerController::CommonReset();
    // A reset can come while the death routine is still waiting. Left alive, the routine would go
    // on to move the model and conclude a death that has been undone, and the splat tween would
    // keep pulling the model towards the lens.
    util::RoutineManager::destroyRoutine(_deathRoutine);
    _deathTween.Destroy();
    _rampTicks = 0;
}

void PlayerController::OnRunStart() {
    CorePlayerController::OnRunStart();
    animator().SetBool("boots", false);
    SetRunVaried(true);
    camController->EnterFollowState();
    // The event comes back to OnTutorialStart, which switches the command filter on until
    // tutorialEnd.
    if (GameRuntime::Runtime->IsTutorial()) GameEventManager::Events->tutorialStart();
}

void PlayerController::OnLevelRestart() {
    CorePlayerController::OnLevelRestart();
    // NONE is a real filter value, not the absence of a filter: while _inTutorial holds, no key or
    // swipe matches it, so their commands are dropped until tutorialCommandFilter names the one to
    // teach.
    _tutorialFilterCommand = PlayerCommands::NONE;
    animator().Play("ShortIntro");
    camController->resetCamera();
}

void PlayerController::OnStarAchieved(int star) {
    // The last star ends the running. Without RUN, EditorCheats returns at once, and
    // INPUT_DISABLED does the same for ProcessInput and OnSwipe. The worn objects are merely
    // hidden here; their power-ups are not deactivated in the manager.
    if (star == Objective::kAllStars) {
        RemoveState(RUN);
        AddState(IDLE | INPUT_DISABLED);
        ShowShoes(false);
        _bubbleMesh->SetActive(false);
        _magnet->SetActive(false);
    }
    engine::AudioManager::PlaySound(star == Objective::kAllStars ? sounds::kLastStarReached : sounds::kStarReached);
    SetMagnetArmShown(false);
}

void PlayerController::OnTutorialStart() {
    _inTutorial = true;
    EnableInput(true);
}

std::optional<PlayerCommands> PlayerController::tutorialFilter() const {
    return _inTutorial ? std::optional(_tutorialFilterCommand) : std::nullopt;
}

void PlayerController::ReceiveCommand(PlayerCommands command) {
    // Outside the tutorial the filter is empty, so value_or gives back the command itself and the
    // test holds. While JUMP is being taught, an incoming ROLL is compared with JUMP and dropped
    // before the base class can start it or raise commandIssued.
    if (tutorialFilter().value_or(command) == command) CorePlayerController::ReceiveCommand(command);
}

// The engine passes these keys on only in a development build.
void PlayerController::EditorCheats() {
    if (!playerHasState(RUN)) return;
    for (auto [key, type] : kPowerupCheats) {
        if (engine::Input::GetKeyDown(key)) ActivatePowerup(type);
    }
    for (auto [key, star] : kStarCheats) {
        if (engine::Input::GetKeyDown(key)) GameEventManager::Events->objectiveStarReached(star);
    }
}

}  // namespace glitzway::runner
