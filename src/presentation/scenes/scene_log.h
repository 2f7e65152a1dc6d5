#pragma once

#include <fmt/format.h>

#include "engine/base/time.h"
#include "util/logging/core_logger.h"
#include "util/logging/logger_modules.h"

namespace glitzway::presentation {

/// The logger module "SceneManager".
namespace SceneLog {

template <void (&Log)(util::CoreLogger::ModuleKey, std::string_view)>
struct Channel {
    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... arguments) const {
        Log(util::LoggerModules::SceneManager(), fmt::format(format, std::forward<Args>(arguments)...));
    }
};

inline constexpr Channel<util::CoreLogger::LogInfo> Info;
inline constexpr Channel<util::CoreLogger::LogDebug> Debug;
inline constexpr Channel<util::CoreLogger::LogNotice> Notice;
inline constexpr Channel<util::CoreLogger::LogWarning> Warning;
inline constexpr Channel<util::CoreLogger::LogError> Error;

}  // namespace SceneLog

/// How long something has taken since this was made.
class Stopwatch {
public:
    float realSeconds() const { return engine::Time::realtimeSinceStartup() - _realStart; }
    float gameSeconds() const { return engine::Time::time() - _gameStart; }
    int frames() const { return engine::Time::frameCount() - _startFrame; }

private:
    float _realStart = engine::Time::realtimeSinceStartup();
    float _gameStart = engine::Time::time();
    int _startFrame = engine::Time::frameCount();
};

}  // namespace glitzway::presentation
