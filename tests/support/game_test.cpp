#include "support/game_test.h"

#include <fmt/format.h>

#include "data/economy/inventory_state_model.h"
#include "data/progress/level_state_model.h"
#include "drive/script.h"
#include "engine/base/files.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_query.h"
#include "runner/objective/objective.h"
#include "screens/briefing/start_level_screen.h"
#include "screens/briefing/tutorial_start_level.h"
#include "screens/reveals/unlock_screen.h"
#include "support/fetch.h"

namespace glitzway::tests {

GameTest::GameTest() {
    options.engine.dataFolder = dataFolder.path();
}

GameTest::~GameTest() {
    if (HasFailure()) fmt::print(stderr, "The log:\n{}", Log());
}

// Quitting runs the game's quit handlers, which may still call into a test's own members: they live until here.
void GameTest::TearDown() {
    if (!_driver) return;
    EXPECT_NO_THROW(_driver->Quit());
    _driver.reset();
}

drive::Driver& GameTest::driver() {
    return _driver ? *_driver : _driver.emplace(options, _output);
}

std::string GameTest::Play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    _output.str({});
    drive::RunScript(driver(), lines, "script");
    return _output.str();
}

void GameTest::PressOn(std::string_view path) {
    const std::size_t slash = path.find('/');
    const engine::Ref<engine::GameObject> root = engine::GameObject::Find(path.substr(0, slash));
    if (!root) throw std::runtime_error(fmt::format("there is no {} to press", path));
    const engine::Ref<engine::Transform> target = slash == std::string_view::npos
                                                      ? engine::Ref(root->transform())
                                                      : root->transform().Find(path.substr(slash + 1));
    const std::optional<engine::Rect> rect = target ? engine::ScreenRectOf(target->gameObject()) : std::nullopt;
    if (!rect) throw std::runtime_error(fmt::format("{} is not on the screen", path));
    Play(fmt::format("tap {} {}\nstep 2", rect->center().x, rect->center().y));
}

void GameTest::ComeBackWithACharacter(std::string_view character) {
    // The player's rows are open from the main menu on; the choice of a first character waits for the map.
    driver().WaitUntil(
        [] {
            const std::string& scene = engine::Scenes::activeName();
            return !scene.empty() && scene != "Bootstrap" && scene != "Load";
        },
        "the main menu");
    auto inventory = Fetch<data::InventoryStateModel>();
    if (inventory->IncreaseQuantity(character, 1)) inventory->SetItemInUse(std::string(character));
}

void GameTest::OpenLevel(int level) {
    OpenBriefing(level);
    Play("tap Play\nwait-scene Game");
}

void GameTest::OpenBriefing(int level) {
    using runner::Objective;
    // Written as stored results, with no run of their own.
    auto levels = Fetch<data::LevelStateModel>();
    for (int before = 1; before < level; ++before) {
        levels->SetLevel({.id = std::to_string(before),
                          .status = data::MatchStatus::Won,
                          .progress = {data::GameElementData::CreateState(Objective::ProgressType::OBJECTIVE_STARS,
                                                                          Objective::kAllStars)}});
    }
    // Those results unlock what they would have unlocked, whose reveals come first.
    Play("wait-scene Map\nstep 60");
    for (int reveals = 0; screens::UnlockScreen::screenActive() && reveals < 10; ++reveals) Play("key back\nstep 60");
    // The camera glides to the first level without a star, where the tap then lands.
    Play(fmt::format("step 60\ntap Level{}\nwait-text Play\nstep 40", level));
    // The second level's first briefing explains itself: a tap moves it on to its own Play.
    if (auto briefing = engine::FindObjectOfType<screens::StartLevelScreen>();
        briefing && briefing->tutorial() && briefing->tutorial()->canTap()) {
        Play("tap 270 480\nstep 20");
    }
}

std::string GameTest::Log() const {
    return engine::ReadFile(dataFolder / "glitzway.log").value_or("");
}

}  // namespace glitzway::tests
