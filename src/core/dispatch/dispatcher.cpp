/*
 * Runs posted actions from a coroutine, one pass per frame. Post only fills _news; a pass moves
 * entries from there to _post, counts down their delays and runs those that are due.
 */
#include "core/dispatch/dispatcher.h"

#include "util/logging/core_logger.h"
#include "util/logging/logger_modules.h"

namespace glitzway::core {

namespace CoreLogger = util::CoreLogger;
namespace LoggerModules = util::LoggerModules;

void MonoDispatcher::Awake() {
    CoreLogger::LogDebug(LoggerModules::Tasks(), fmt::format("dispatcher {} starting up!", gameObject().name()));
    StartCoroutine(Loop());
}

void MonoDispatcher::OnDestroy() {
    CoreLogger::LogDebug(LoggerModules::Tasks(), fmt::format("dispatcher {} going down", gameObject().name()));
}

void MonoDispatcher::Post(engine::Delegate<> action, int minFrameDelay) {
    // Delays of 0 and 1 both run in the pass that takes the entry; 3 runs two passes later.
    _news.push_back({std::move(action), std::max(minFrameDelay, 1)});
}

engine::Coroutine MonoDispatcher::Loop() {
    while (true) {
        RunPass();
        co_yield engine::NextFrame{};
    }
}

void MonoDispatcher::RunPass() {
    // The limit is on entries taken, not run, and a negative one takes all. With a limit of 2,
    // five new entries need three passes.
    for (int taken = 0; !_news.empty() && (actionsPerIteration < 0 || taken < actionsPerIteration); ++taken) {
        _post.push_back(std::move(_news.front()));
        _news.pop_front();
    }
    // An action that posts adds to _news, so _post does not change under this loop and the new
    // entry waits for a later pass.
    for (Entry& entry : _post) {
        if (--entry.delay > 0) continue;
        try {
            entry.action();
        } catch (const std::exception& error) {
            CoreLogger::LogError(LoggerModules::Tasks(),
                                 fmt::format("Error in Dispatcher Action: {}\n Stack Trace:{}", error.what(),
                                             engine::ShortTypeName(typeid(error))));
        }
    }
    // An action that threw has its delay at 0 as well, so it is dropped and not tried again.
    std::erase_if(_post, [](const Entry& entry) { return entry.delay <= 0; });
}

}  // namespace glitzway::core
