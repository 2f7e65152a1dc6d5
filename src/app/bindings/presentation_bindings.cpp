/*
 * Declares the kernel services for modality, back button, dialogs, assets and scenes, each with a
 * fallback class, then hands four of them on to the main context as shared values. Around them it
 * binds the sound, modal and settings signals. The game context adds its back button manager and a
 * second command for pausing music, which relies on the main context having shared that signal
 * first.
 */
#include "app/bindings/layer_bindings.h"
#include "app/bindings/wiring.h"
#include "core/kernel/game_application.h"
#include "presentation/assets/engine_asset_manager.h"
#include "presentation/back_key/back_button_manager.h"
#include "presentation/debug/test_suite.h"
#include "presentation/dialogs/general_dialog_service.h"
#include "presentation/dialogs/save_notices.h"
#include "presentation/modals/open_settings.h"
#include "presentation/presentation_types.h"
#include "presentation/scenes/engine_scene_manager.h"
#include "presentation/scenes/scene_manager_events.h"
#include "presentation/sound/pause_game_music.h"
#include "presentation/widgets/inner_pop_up.h"

namespace glitzway::app {
namespace {

using namespace presentation;

class PresentationLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override { RegisterPresentationTypes(types); }

    void DeclareKernelServices(core::KernelServices& services) const override {
        using enum core::KernelServices::Resolved;
        // These three fall back to Null classes and are settled before the modules.
        services.DeclareWithFallback<IModalityManager, NullModalityManager>(BeforeModules);
        services.DeclareWithFallback<IBackButtonService, NullBackButtonService>(BeforeModules);
        services.DeclareWithFallback<IGeneralDialogService, NullGeneralDialogService>(BeforeModules);
        // Assets and scenes fall back to working engine classes instead, and are settled only
        // after the early modules.
        services.DeclareWithFallback<IAssetManager, EngineAssetManager>(AfterEarlyModules);
        services.DeclareWithFallback<ISceneManager, EngineSceneManager>(AfterEarlyModules);
    }

    void BindMainContext(Wiring& main) const override {
        // ShareValue takes its key from the type of the Ref, so each service is bound under its
        // interface. A null service is logged and left unbound.
        main.ShareValue(main.kernel.Service<IModalityManager>());
        main.ShareValue(main.kernel.Service<ISceneManager>());
        main.ShareValue(main.kernel.Service<IAssetManager>());
        main.ShareValue(main.kernel.Service<IGeneralDialogService>());
        main.Share<SceneManagerEvents, SceneLoadedSignal, SaveNotices>();
        main.Share<SoundManager, SoundManagerReadySignal>();
        main.Share<ModalOpenedSignal, ModalClosedSignal, InnerPopUpHideHudElementsSignal>();
        main.ShareSignal<PauseGameMusicSignal, PauseGameMusicCommand>();
        main.ShareSignal<RequestOpenSettingsSignal, OpenSettingCommand>();
        // The binding is shared but the object is not: two injections of TestSuite get two
        // instances.
        main.ShareTransient<TestSuite>();
    }

    void BindGameContext(Wiring& game) const override {
        game.Share<BackButtonManager>();
        // The signal already runs PauseGameMusicCommand in the main context. Run adds a command on
        // the game side, so one dispatch of the shared signal reaches both.
        game.Run<PauseGameMusicSignal, EnginePauseGameMusicCommand>();
    }
};

}  // namespace

const LayerBindings& PresentationBindings() {
    static const PresentationLayer layer;
    return layer;
}

}  // namespace glitzway::app
