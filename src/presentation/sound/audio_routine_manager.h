#pragma once

#include "util/routines/routine_manager.h"

namespace glitzway::presentation {

/// A scheduler of its own for routines that concern sound, which content places. The first is the one.
class AudioRoutineManager : public util::RoutineManager {
public:
    inline static engine::Ref<AudioRoutineManager> Core;

    void Awake() override {
        if (Core) return engine::Destroy(this);
        Core = this;
        RoutineManager::Awake();
    }
};

}  // namespace glitzway::presentation
