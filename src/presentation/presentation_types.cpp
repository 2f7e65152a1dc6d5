/*
 * Gives the engine's type registry the component classes of the presentation layer, in batches,
 * and then one asset class. The includes supply the class definitions, so a new component needs
 * its header above as well as an entry in the function. Classes that are not components, such as
 * commands, signals and modal handles, are not listed.
 */
#include "presentation/presentation_types.h"

#include "presentation/assets/asset_manager.h"
#include "presentation/debug/debug_loading_view.h"
#include "presentation/debug/test_suite_view.h"
#include "presentation/dialogs/engine_gui_general_dialog.h"
#include "presentation/dialogs/general_dialog_service.h"
#include "presentation/gestures/gesture_controller.h"
#include "presentation/gestures/zefo_touch_kit.h"
#include "presentation/loading/level_loader.h"
#include "presentation/loading/scene_loader.h"
#include "presentation/loading/splash_screen.h"
#include "presentation/modals/open_settings.h"
#include "presentation/panels/disable_before_level.h"
#include "presentation/scenes/scene_controller.h"
#include "presentation/scenes/scene_manager.h"
#include "presentation/sound/audio_routine_manager.h"
#include "presentation/sound/toggle_button_views.h"
#include "presentation/transitions/transition_effects.h"
#include "presentation/widgets/cam_depth_controller.h"
#include "presentation/widgets/inner_pop_up.h"
#include "presentation/widgets/ornaments.h"
#include "presentation/widgets/screen_aids.h"
#include "presentation/widgets/slot_slider.h"
#include "presentation/widgets/toggle_view_lists.h"

namespace glitzway::presentation {

void RegisterPresentationTypes(engine::TypeRegistry& types) {
    types.AddComponents<SceneManager, SceneController, SceneWiringBridge, AssetPreloader, AssetManager>();
    types.AddComponents<SceneTransition, SceneFadeOutIn, SceneCrossfade, ShaderSceneTransition, SceneCamera>();
    types.AddComponents<SplashScreen, ObjectHider, SceneLoader, ResourcesLoader, LevelLoader, OpeningScene>();
    types.AddComponents<TestCaseView, TestSuiteView, DebugLoadingView>();
    // A base class and its subclass each have their own entry, as `AppModalView` and
    // `AnimatorModalView` do. `AppModalHandle` has none, because handles are made in code with
    // `std::make_shared`.
    types.AddComponents<ModalityManager, ModalsCanvas, AppModalView, AnimatorModalView, BaseModalView, GameModalView>();
    // `OpenSettingCommand` shares a header with `OpenSettingsButtonView` but is an engine command,
    // not a component, so only the button appears here.
    types.AddComponents<GeneralDialogService, EngineGuiGeneralDialog, OpenSettingsButtonView, DisableBeforeLevel>();
    types.AddComponents<SoundManagerPlayer, SoundToggleButtonView, MusicToggleButtonView, VibrationToggleButtonView>();
    // Empty angle brackets select a template's default arguments, so this registers one
    // instantiation of each; one with other arguments is a different type and is not covered.
    types.AddComponents<GenericViewList<>, ToggleViewList<>, GoToggleViewList<>, GoToggle, ViewToggle>();
    types.AddComponents<ZefoTouchKit, ButtonBlocker, GestureController, FeelGoodScroller, SlotSlider>();
    types
        .AddComponents<CamDepthController, CamDepthSubscriber, InnerPopUpOpenClose, DestroySelf, AudioRoutineManager>();
    types.AddComponents<CircularProgressBar, RotateSprite, RotateStar, ParallaxLogos>();
    types.AddComponents<ButtonClickedEffectScript, FocusListener, StillWorldBehind, InvisibleClickablePanel,
                        UICanvasFixer, ImageResources>();
    // Registered through `AddAsset`, apart from the components above.
    types.AddAsset<SoundMapping>();
}

}  // namespace glitzway::presentation
