#pragma once

#include <memory>

#include "core/modules/module.h"

namespace glitzway::data {

class GameDB;

/// The kernel module that makes and owns the one database.
class GameDbInitializer : public core::Module {
public:
    /// Empty before the module has been initialised.
    engine::Ref<data::GameDB> GameDB() const;

    /// Writes what the disk refused, every few seconds until it is written, and as the game pauses or ends.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

protected:
    engine::Coroutine ModuleInitializer() override;

private:
    std::shared_ptr<data::GameDB> _gameDB;
    float _sinceLastTry = 0;
};

}  // namespace glitzway::data
