#include "drive/campaign.h"

#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "app/contexts/wiring_root.h"
#include "drive/autoplay/autoplay.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/world_sight.h"
#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "presentation/back_key/back_button_manager.h"
#include "runner/config/map_config_model.h"
#include "runner/hud/i_run_hud.h"
#include "runner/progress/player_state_model.h"
#include "runner/runtime/game_runtime.h"
#include "screens/briefing/start_level_screen.h"
#include "screens/briefing/tutorial_start_level.h"
#include "screens/characters/initial_character_select.h"
#include "screens/map/map_manager.h"
#include "screens/reveals/unlock_screen.h"

namespace glitzway::drive {
namespace {

using engine::Vec2;

/// Runs and answers that a campaign may take before it gives up.
constexpr int kMostMoves = 400;
constexpr int kSettleFrames = 90;
constexpr int kSceneWaitFrames = 20 * 60;
/// Buttons that close or accept what stands over the map or a run's end, in the order in which to try them.
constexpr std::string_view kAnswers[] = {"Tap to open!", "Turn the key", "Collect", "Awesome!", "Just collect",
                                         "Great",        "Later",        "OK",      "Stay",     "Keep playing"};
// The fame level-up screen's own Continue stands over the run end's.
constexpr std::string_view kBackToMap[] = {"Root/Panel/Continue", "Continue", "Levels"};
/// Where a place off the screen is taken to lie, as a share of the screen's height, by its side.
constexpr float kOverTheScreen = 2;
constexpr float kUnderTheScreen = -1;

template <class T>
engine::Injected<T> Game() {
    engine::Injected<T> dependency;
    engine::Injector inject(app::WiringRoot::Find()->gameContext()->injectionBinder());
    inject(dependency);
    return dependency;
}

int StarsOf(int level) {
    const std::optional<std::string> id = Game<runner::MapConfigModel>()->GetLevelName(level);
    return id ? Game<runner::PlayerStateModel>()->GetLevelStars(*id) : 0;
}

/// Whether the map's own buttons can be tapped: nothing stands over it, be it a panel, a reveal or an advert.
bool IsMapFree() {
    if (Game<presentation::BackButtonManager>()->numberOfHandlers() > 1 || screens::UnlockScreen::screenActive() ||
        screens::InitialCharacterSelect::instance) {
        return false;
    }
    try {
        PointToTap("Top/Settings");
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// Taps the first of these that shows and that nothing covers.
bool TapFirst(Driver& driver, std::span<const std::string_view> texts) {
    for (std::string_view text : texts) {
        if (!IsTextVisible(text)) continue;
        try {
            driver.Tap(PointToTap(text));
            return true;
        } catch (const std::runtime_error&) {
        }
    }
    return false;
}

/// Whatever holds the map: a reveal, a panel, a prompt.
void Answer(Driver& driver) {
    // A first launch chooses its star, whose name is on her button.
    if (screens::InitialCharacterSelect::instance && screens::InitialCharacterSelect::girlName) {
        try {
            driver.Tap(PointToTap(screens::InitialCharacterSelect::girlName->text()));
            return driver.Step(kSettleFrames);
        } catch (const std::runtime_error&) {
            // A reveal or an advert stands over the choice, and is answered first.
        }
    }
    if (TapFirst(driver, kAnswers)) return driver.Step(kSettleFrames);
    // A reveal often waits for a tap anywhere, and a panel without a button of its own for the back key.
    driver.Tap(engine::Screen::size() / 2.f);
    driver.Step(kSettleFrames / 2);
    if (!IsMapFree()) driver.PressKey(engine::KeyCode::Escape);
    driver.Step(kSettleFrames / 2);
}

/// The first level up to `goal` that has no star, or failing that the one with the fewest.
int NextLevel(const screens::MapManager& map, int goal) {
    if (map.lastFoundLevel >= 1 && map.lastFoundLevel <= goal) return map.lastFoundLevel;
    int weakest = goal;
    for (int level = goal; level >= 1; --level) {
        if (StarsOf(level) == 0) continue;
        if (StarsOf(level) < StarsOf(weakest) || StarsOf(weakest) == 0) weakest = level;
    }
    return weakest;
}

/// How high on the screen a place shows, as a share of the screen's height from its bottom. Off the screen, the map's
/// camera still tells on which side it lies: below 0 under the screen, above 1 over it.
float HeightShareOf(engine::GameObject& place) {
    const float height = static_cast<float>(engine::Screen::height());
    if (const std::optional<Vec2> at = ScreenPointOf(place)) return at->y / height;
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) return kOverTheScreen;
    const engine::Vec3 position = place.transform().position();
    const engine::Vec3 projected = camera->WorldToScreenPoint(position);
    if (projected.z > 0) return projected.y / height;
    // Behind the camera a projection turns over; the side is where the place lies from the camera, up or down.
    const float up = glm::dot(position - camera->transform().position(), camera->transform().up());
    return up > 0 ? kOverTheScreen : kUnderTheScreen;
}

/// Drags the map until the level's button stands in the band where taps reach it.
void BringIntoView(Driver& driver, int level) {
    const std::string name = fmt::format("Level{}", level);
    const float height = static_cast<float>(engine::Screen::height());
    for (int tries = 0; tries < 40; ++tries) {
        engine::Ref<engine::GameObject> place = engine::GameObject::Find(name);
        if (!place) throw std::runtime_error("the map has no " + name);
        const float share = HeightShareOf(*place);
        if (share > 0.3f && share < 0.6f) return;
        const float x = static_cast<float>(engine::Screen::width()) / 2;
        // Dragging down brings the far end of the path nearer.
        const float drag = std::clamp((0.45f - share) * height, -height * 0.3f, height * 0.3f);
        driver.Drag({x, height * 0.5f}, {x, height * 0.5f + drag}, 20);
        driver.Step(kSettleFrames);
    }
    throw std::runtime_error(name + " does not come into view");
}

bool IsBriefingShown() {
    const auto briefing = engine::FindObjectOfType<screens::StartLevelScreen>();
    return briefing && briefing->isShown();
}

void PlayLevel(Driver& driver, int level) {
    BringIntoView(driver, level);
    driver.Tap(PointToTap(fmt::format("Level{}", level)));
    // A level that holds a map box opens the box first.
    driver.WaitUntil([] { return IsBriefingShown() || !IsMapFree(); }, "the briefing");
    if (!IsBriefingShown()) return;
    driver.Step(40);
    // The second level's first briefing lies under its explanation, whose first step a tap anywhere moves on.
    if (const auto briefing = engine::FindObjectOfType<screens::StartLevelScreen>();
        briefing->tutorial() && briefing->tutorial()->canTap()) {
        driver.Tap(engine::Screen::size() / 2.f);
        driver.Step(20);
    }
    driver.Tap(PointToTap("Play"));
    driver.WaitUntil([] { return engine::Scenes::activeName() == "Game"; }, "the run");
}

}  // namespace

void LeaveRun(Driver& driver, int stars) {
    const PlayedRun played = AutoplayTimed(driver, stars);
    std::string line =
        fmt::format("level {}: {} stars", runner::GameRuntime::Runtime->currentLevelConfig().id, played.stars);
    for (const char* separator = " at "; float seconds : played.starSeconds) {
        line += fmt::format("{}{:.0f} s", separator, seconds);
        separator = ", ";
    }
    // Flushed, since a long campaign tells by these lines how far it is.
    driver.output() << line << std::endl;
    for (int tries = 0; engine::Scenes::activeName() == "Game"; ++tries) {
        if (tries > 20) throw std::runtime_error("the run's end does not lead back to the map");
        driver.Step(kSettleFrames);
        // What the run's end opens over itself first (a fame level, a reveal), then the way back to the map.
        if (!TapFirst(driver, kAnswers) && !TapFirst(driver, kBackToMap)) {
            driver.Tap(engine::Screen::size() / 2.f);
            if (tries % 4 == 3) driver.PressKey(engine::KeyCode::Escape);
        }
        driver.Step(kSettleFrames);
    }
}

namespace {

/// Lets a loading scene go on to the map or a run, for so long.
bool SettlesOnMapOrRun(Driver& driver) {
    for (int frame = 0; frame < kSceneWaitFrames; frame += kSettleFrames) {
        driver.Step(kSettleFrames);
        if (engine::Scenes::activeName() == "Map" || engine::Scenes::activeName() == "Game") return true;
    }
    return false;
}

}  // namespace

void Campaign(Driver& driver, int goal, int stars) {
    for (int move = 0; move < kMostMoves; ++move) {
        const std::string scene(engine::Scenes::activeName());
        if (scene == "Game") {
            LeaveRun(driver, stars);
            continue;
        }
        if (scene == "CharacterSelection") {
            // The character store, or the shop over it: the back key leads back to the map.
            driver.PressKey(engine::KeyCode::Escape);
            driver.Step(kSettleFrames);
            continue;
        }
        if (scene != "Map") {
            // A scene that leads nowhere by itself, such as the character store, goes back to the map by its back key.
            if (!SettlesOnMapOrRun(driver)) driver.PressKey(engine::KeyCode::Escape);
            continue;
        }
        driver.Step(kSettleFrames);
        if (!IsMapFree()) {
            Answer(driver);
            continue;
        }
        if (goal < 1 || StarsOf(goal) > 0) return;
        const engine::Ref<screens::MapManager> map = engine::FindObjectOfType<screens::MapManager>();
        if (!map) throw std::runtime_error("the map has no level buttons");
        PlayLevel(driver, NextLevel(*map, goal));
    }
    throw std::runtime_error(fmt::format("level {} is not won after {} moves", goal, kMostMoves));
}

}  // namespace glitzway::drive
