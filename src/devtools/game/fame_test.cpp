#include "devtools/game/fame_test.h"

#include <fmt/ranges.h>

#include "data/database/unit_of_work.h"
#include "engine/input/input.h"
#include "engine/ui/text/text.h"
#include "runner/progress/player_state_model.h"

namespace glitzway::devtools {

using engine::Input;
using engine::KeyCode;
using engine::LogInfo;

void FameTest::Describe(engine::Fields& fields) {
    fields("label", _label);
    fields.Handler("AddFamePoints", this, &FameTest::AddFamePoints);
    fields.Handler("CheckLevelUp", this, &FameTest::CheckLevelUp);
}

void FameTest::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_playerState);
}

void FameTest::Update() {
    // Only a development build passes these keys on.
    if (Input::GetKeyDown(KeyCode::U)) AddFamePoints();
    if (Input::GetKeyDown(KeyCode::C)) CheckLevelUp();
    if (_label) {
        _label->SetText(fmt::format("Fame level {}, {} points", _playerState->fameLevel(), _playerState->famePoints()));
    }
}

void FameTest::AddFamePoints() {
    data::UnitOfWork work(*_playerState);
    _playerState->IncreaseFamePoints(kFamePointsStep);
    LogInfo("Added {} fame points", kFamePointsStep);
}

void FameTest::CheckLevelUp() {
    data::UnitOfWork work(*_playerState);
    const std::vector<int> levels = _playerState->CheckIfLeveledUp();
    if (levels.empty()) return LogInfo("Didnt level up");
    LogInfo("Leveled UP! gained levels: {}", fmt::join(levels, ", "));
}

}  // namespace glitzway::devtools
