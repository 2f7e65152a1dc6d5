#include "support/game_test.h"

#include "data/economy/inventory_state_model.h"
#include "drive/script.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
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

std::string GameTest::Log() const {
    return engine::ReadFile(dataFolder / "glitzway.log").value_or("");
}

}  // namespace glitzway::tests
