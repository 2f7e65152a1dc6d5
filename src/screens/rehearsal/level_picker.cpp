/*
 * Lights one star object for each star won in its level, and on play starts the match before it
 * loads the level.
 */
#include "screens/rehearsal/level_picker.h"

#include "presentation/loading/level_loader.h"

namespace glitzway::screens {

void LevelPicker::Describe(engine::Fields& fields) {
    fields("level", _level);
    fields("stars", _stars);
    fields.Handler("OnPlay", this, &LevelPicker::OnPlay);
}

void LevelPicker::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_matchState, _playerState);
}

void LevelPicker::Start() {
    GameView::Start();
    int won = _playerState->GetLevelStars(std::to_string(_level));
    // With 2 stars won and three objects, the values tested are 2, 1 and 0, so the third stays
    // dark.
    for (const auto& star : _stars) star->SetActive(won-- > 0);
}

void LevelPicker::OnPlay() {
    _matchState->StartMatchInLevel(_level);
    presentation::LevelLoader::LoadLevel();
}

}  // namespace glitzway::screens
