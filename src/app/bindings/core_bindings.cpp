/*
 * Binds the lowest layer: the startup command chain, the application-wide signals and the services
 * that the kernel supplies. The main context takes a lifecycle group and a framework group, and
 * nearly all of it is shared with the game context. StartSignal is different, because each context
 * has one of its own.
 */
#include "app/bindings/layer_bindings.h"
#include "app/contexts/wiring_root.h"
#include "app/startup/init_command.h"
#include "app/startup/lifecycle_commands.h"
#include "app/startup/load_bindings_command.h"
#include "app/startup/start_command.h"
#include "core/config/app_info.h"
#include "core/config/configuration_service.h"
#include "core/core_types.h"
#include "core/dispatch/routine_runner.h"
#include "core/kernel/game_application.h"
#include "core/pool/object_pool.h"
#include "monetization/bridge/startup/core_initializer.h"

namespace glitzway::app {
namespace {

using namespace core;

void BindLifeCycle(Wiring& main) {
    engine::LogInfo(
        "+++ BindLifeCycle StartSignal to LoadBindingsCommand to SetupOvraCommand to InitCommand to StartCommand");
    // Run without Share keeps StartSignal in the main context, so the game context's StartSignal
    // does not set off this chain. The list order is the run order, from LoadBindingsCommand to
    // StartCommand, for a single dispatch.
    main.Run<StartSignal, LoadBindingsCommand, monetization::SetupOvraCommand, InitCommand, StartCommand>()
        .InSequence()
        .Once();
    main.ShareSignal<InitDoneSignal, InitDoneCommand>();
    main.ShareSignal<OnApplicationPauseSignal, OnApplicationPauseCommand>();
    main.ShareSignal<StartSceneSignal, StartSceneCommand>();
    main.ShareSignal<FirstSceneLoadedSignal, FirstSceneLoadedCommand>().Once();
    main.Share<OnDestroySignal, GamePausedSignal, GameResumedSignal, GameQuitSignal, FocusLostSignal,
               FocusGainedSignal>();
}

void BindFramework(Wiring& main) {
    main.ShareValue<ICoroutineFactory>(main.kernel);
    main.ShareValue<ITaskFactory>(main.kernel);
    // If the kernel has no pool to give, ShareValue logs an error and leaves the key unbound.
    main.ShareValue(main.kernel.GetComponent<ObjectPool>());
    main.ShareValue<engine::Logger>(engine::Console());
    main.ShareAs<RoutineRunner, IRoutineRunner>();
    main.Share<GameStateModel, PlayerInfoService, ConfigurationService, AppLauncherService>();
}

class CoreLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        RegisterCoreTypes(types);
        types.AddComponent<WiringRoot>();
    }

    void BindMainContext(Wiring& main) const override {
        BindLifeCycle(main);
        BindFramework(main);
    }

    void BindGameContext(Wiring& game) const override {
        // Without CrossContext these instances belong to the game context alone, apart from the
        // main context's StartSignal and the shared OnDestroySignal.
        game.binder.Bind<StartSignal>().ToSingleton();
        game.binder.Bind<OnDestroySignal>().ToSingleton();
    }
};

}  // namespace

const LayerBindings& CoreBindings() {
    // Built on the first call and kept until the program exits, so the pointer that AllLayers
    // takes stays valid.
    static const CoreLayer layer;
    return layer;
}

}  // namespace glitzway::app
