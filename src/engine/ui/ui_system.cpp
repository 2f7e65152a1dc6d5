/*
 * Joins the user interface to the engine: it registers the component and asset types that content
 * may use, and passes the steps of a frame on to shared statics.
 */
#include "engine/ui/ui_system.h"

#include "engine/base/statics.h"
#include "engine/types/json.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/drawing/mask.h"
#include "engine/ui/drawing/raw_image.h"
#include "engine/ui/immediate/gui_surface.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/pointer/event_trigger.h"
#include "engine/ui/pointer/pointer_dispatcher.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/scrollbar.h"
#include "engine/ui/widgets/toggle.h"

namespace glitzway::engine {
namespace {

// A type of its own gives this event its own static, apart from other events without arguments.
struct Settling : Event<> {};

}  // namespace

void RegisterUiTypes(TypeRegistry& types) {
    types.AddComponent<RectTransform>("Rect");
    types.AddComponents<Canvas, CanvasGroup, Layout, Image, RawImage, HitCatcher, Mask, Text, Button, Toggle,
                        ToggleGroup, InputField, ScrollView, Scrollbar, EventTrigger>();
    // The file's JSON text holds the metrics, from which the font is built.
    types.AddAssetFile<Font>(
        "fonts", ".json", [](std::string bytes) { return std::make_shared<Font>(FromJsonText<FontMetrics>(bytes)); });
}

void DispatchUiPointer() {
    Static<PointerDispatcher>().Step();
}

void BeginGuiPass() {
    // Only an existing surface is told, so the pass does not create one just to clear it.
    if (GuiSurface* gui = ExistingStatic<GuiSurface>()) gui->BeginPass();
}

Event<>& UiSettling() {
    return Static<Settling>();
}

}  // namespace glitzway::engine
