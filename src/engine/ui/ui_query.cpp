/*
 * Answers what is seen and what a press would meet by walking the shown surfaces afresh on each
 * call, keeping no state in between. The walkers visit a canvas's components together with the
 * state inherited from the objects above, and immediate-mode surfaces are asked for their controls
 * instead. One painting rank serves both to order the texts and to choose the topmost hit, and the
 * tap checks are built on that hit. Only the question about the pointer itself goes to the
 * dispatcher.
 */
#include "engine/ui/ui_query.h"

#include <tuple>

#include "engine/base/statics.h"
#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/immediate/gui_surface.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/layout/screen_space.h"
#include "engine/ui/pointer/pointer_dispatcher.h"
#include "engine/ui/text/text.h"

namespace glitzway::engine {
namespace {

constexpr float kFaintestVisible = 0.02f;

/// Sorts as surfaces are painted, given that equals stay in the order in which they were shown.
auto PaintingRank(const Surface* surface) {
    // False sorts before true: surfaces with a camera come first, by its depth, and overlays last.
    // At equal depth those in the world come before the others, and only then does the order
    // count.
    const Surface::Placement placement = surface->placement();
    return std::tuple(!placement.camera, placement.camera ? placement.camera->depth : 0, !placement.inWorld,
                      placement.order);
}

// A clip can only narrow the view, never widen it past the camera's pixels or the screen.
Rect ViewOf(const UiState& state) {
    const Rect view = state.camera ? state.camera->pixelRect() : Rect{{}, Screen::size()};
    return state.clip ? Overlap(view, *state.clip) : view;
}

std::optional<Rect> VisiblePart(const Rect& local, const Transform& plane, const UiState& state) {
    const Rect part = Overlap(ToScreen(local, plane, state.camera), ViewOf(state));
    return HasArea(part) && state.alpha >= kFaintestVisible ? std::optional(part) : std::nullopt;
}

// Each hit replaces the one before, so the last graphic met in the walk wins. This relies on the
// walk going from back to front.
class HitFinder : public CanvasWalker {
public:
    explicit HitFinder(Vec2 pixel) : _pixel(pixel) {}

    UiHit hit;

private:
    void Visit(Component& component, const UiState& state) override {
        const auto* graphic = dynamic_cast<const Graphic*>(&component);
        if (!graphic || !graphic->raycastTarget() || !state.blocksRaycasts) return;
        const Rect view = ViewOf(state), rect = graphic->rectTransform().rect();
        if (!HasArea(view) || !view.Contains(_pixel) || !HasArea(rect)) return;
        // The pixel is brought into the graphic's own plane, so turned or scaled graphics are
        // tested against their plain local rectangle. There may be no such point, and then the
        // graphic is not hit.
        const auto point = FromScreen(_pixel, graphic->transform(), state.camera);
        if (point && rect.Contains(*point) && graphic->Raycast(*point)) hit = {graphic->gameObject(), state.camera};
    }

    Vec2 _pixel;
};

class TextFinder : public CanvasWalker {
public:
    std::vector<VisibleText> texts;

private:
    void Visit(Component& component, const UiState& state) override {
        auto* text = dynamic_cast<Text*>(&component);
        // This is the text's own alpha. The inherited one is tested apart in VisiblePart, and the
        // two are not multiplied.
        if (!text || text->color().a < kFaintestVisible || text->Arranged().letters().empty()) return;
        if (const auto part = VisiblePart(text->TextArea(), text->transform(), state))
            texts.push_back({StripMarkup(text->text()), *part, text->gameObject()});
    }
};

class RectFinder : public CanvasWalker {
public:
    explicit RectFinder(const GameObject& wanted) : _wanted(wanted) {}

    std::optional<Rect> found;

private:
    void Visit(Component& component, const UiState& state) override {
        // Other objects are passed over by address, so the result stays none when the walk does
        // not come to the wanted one.
        if (&component.gameObject() != &_wanted) return;
        if (auto* rect = dynamic_cast<RectTransform*>(&component))
            found = VisiblePart(rect->rect(), rect->transform(), state);
    }

    const GameObject& _wanted;
};

bool IsPaintedBehind(const Transform& back, const Transform& front) {
    const Canvas* backCanvas = Canvas::RootOf(back.gameObject());
    const Canvas* frontCanvas = Canvas::RootOf(front.gameObject());
    if (!frontCanvas) return false;
    // On different canvases the rank decides alone. Equal ranks count as not behind.
    if (backCanvas != frontCanvas) return PaintingRank(backCanvas) < PaintingRank(frontCanvas);

    // Within one canvas, whichever of the two the visit reaches first is the one behind. Returning
    // false ends the visit there.
    const Transform* first = nullptr;
    backCanvas->gameObject().VisitTree(
        [&](GameObject& object) {
            first = &object.transform();
            return first != &back && first != &front;
        },
        Search::ActiveOnly);
    return first == &back;
}

UiHit HitTest(const Surface& surface, Vec2 pixel) {
    HitFinder finder(pixel);
    if (const auto* canvas = dynamic_cast<const Canvas*>(&surface)) {
        finder.Walk(*canvas);
    } else if (const auto* gui = dynamic_cast<const GuiSurface*>(&surface)) {
        if (const auto* control = gui->ControlAt(pixel)) finder.hit.control = control->rect;
    }
    return finder.hit;
}

}  // namespace

std::vector<VisibleText> VisibleTexts() {
    std::vector surfaces(Surface::shown().begin(), Surface::shown().end());
    std::ranges::stable_sort(surfaces, {}, PaintingRank);
    TextFinder finder;
    for (const Surface* surface : surfaces) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(surface)) {
            finder.Walk(*canvas);
        } else if (const auto* gui = dynamic_cast<const GuiSurface*>(surface)) {
            for (const GuiSurface::Control& control : gui->controls()) {
                if (!control.text.empty()) finder.texts.push_back({StripMarkup(control.text), control.rect});
            }
        }
    }
    return std::move(finder.texts);
}

std::optional<Rect> ScreenRectOf(const GameObject& object) {
    RectFinder finder(object);
    if (const Canvas* canvas = Canvas::RootOf(object)) finder.Walk(*canvas);
    return finder.found;
}

UiHit HitTestUi(Vec2 pixel) {
    UiHit top;
    const Surface* topSurface = nullptr;
    for (const Surface* surface : Surface::shown()) {
        // Only a strictly lower rank is skipped, so of two equal surfaces the later shown wins, in
        // keeping with the stable sort of VisibleTexts.
        if (topSurface && PaintingRank(surface) < PaintingRank(topSurface)) continue;
        if (const UiHit hit = HitTest(*surface, pixel)) {
            top = hit;
            topSurface = surface;
        }
    }
    if (top.object) top.receiver = PointerDispatcher::FindReceiver(*top.object, &PointerHandler::TakesPresses);
    return top;
}

bool TapReaches(const GameObject& object, Vec2 pixel) {
    const UiHit hit = HitTestUi(pixel);
    // With no graphic hit, the tap is free unless an immediate-mode control takes it.
    if (!hit.object) return !hit.control;
    const Transform& wanted = object.transform();
    const Transform& met = hit.object->transform();
    if (met.IsChildOf(wanted)) return true;

    GameObject* control = PointerDispatcher::FindReceiver(wanted.gameObject(), &PointerHandler::TakesPresses);
    // With a control, what was hit must lead to that same control, so a button's icon lying over
    // its label does not block the label. Without one, the graphic that was hit must lie behind
    // the object.
    return control ? hit.receiver.get() == control : IsPaintedBehind(met, wanted);
}

bool TapReaches(const VisibleText& text) {
    const Vec2 middle = text.rect.center();
    if (text.object) return TapReaches(*text.object, middle);
    const UiHit hit = HitTestUi(middle);
    // An immediate-mode text has no object to compare, so its control is recognised by having the
    // very same rectangle.
    if (!hit.object) return !hit.control || hit.control == text.rect;
    // When a graphic is hit instead, it counts as covering the text only if its root canvas is in
    // System mode.
    return Canvas::RootOf(*hit.object)->mode() != Canvas::Mode::System;
}

bool IsPointerOverUi() {
    return Static<PointerDispatcher>().isOverUi();
}

}  // namespace glitzway::engine
