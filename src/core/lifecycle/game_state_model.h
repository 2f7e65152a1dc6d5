#pragma once

#include <string>

#include "engine/injection/injectable.h"

namespace glitzway::core {

/// How far the running application has come. Nothing of it is saved.
class GameStateModel : public engine::Injectable {
public:
    void StartGame() { _gameStarted = true; }
    void StartScene(std::string sceneName) { _currentSceneName = std::move(sceneName); }

    bool GameStarted() const { return _gameStarted; }
    /// The scene that started last.
    const std::string& CurrentSceneName() const { return _currentSceneName; }

private:
    bool _gameStarted = false;
    std::string _currentSceneName;
};

}  // namespace glitzway::core
