/*
 * Registers the framework's modules with the logger and hands out their indices. All functions
 * share one Indices instance, and building it is what does the registering.
 */
#include "util/logging/logger_modules.h"

#include "engine/base/statics.h"
#include "util/logging/core_logger.h"

namespace glitzway::util::LoggerModules {
namespace {

struct Indices {
    // Members initialise in declaration order, so that order decides the indices in the logger's
    // table. Each new module takes over the default module's threshold as it is at that moment; a
    // name registered earlier keeps its index and threshold.
    int sceneManager = CoreLogger::RegisterModule("SceneManager");
    int socialServices = CoreLogger::RegisterModule("SocialServices");
    int assetManager = CoreLogger::RegisterModule("AssetManager");
    int gameApplication = CoreLogger::RegisterModule("GameApplication");
    int tasks = CoreLogger::RegisterModule("Tasks");
    int inputSystem = CoreLogger::RegisterModule("InputSystem");
};

}  // namespace

void Register() {
    engine::Static<Indices>();
}

int SceneManager() {
    return engine::Static<Indices>().sceneManager;
}

int SocialServices() {
    return engine::Static<Indices>().socialServices;
}

int AssetManager() {
    return engine::Static<Indices>().assetManager;
}

int GameApplication() {
    return engine::Static<Indices>().gameApplication;
}

int Tasks() {
    return engine::Static<Indices>().tasks;
}

int InputSystem() {
    return engine::Static<Indices>().inputSystem;
}

}  // namespace glitzway::util::LoggerModules
