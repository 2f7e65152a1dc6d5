/*
 * Fits canvases to what shows them and paints their contents. `Fit` runs when a canvas is loaded,
 * enabled, moved to another parent or given a mode or camera, and with every settling of the
 * interface while it is enabled. A root takes the pose and size of the screen, while a canvas that
 * has stopped being a root is reset once to fill its parent. Painting walks the tree with a
 * `Painter`, which skips what cannot be seen and hands the rest to the batch.
 */
#include "engine/ui/canvas.h"

#include <utility>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/input/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/drawing/graphic.h"
#include "engine/ui/immediate/gui_surface.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/layout/screen_space.h"
#include "engine/ui/ui_system.h"

namespace glitzway::engine {
namespace {

// Added to a system canvas's own order, so that orders still count among system canvases.
constexpr int kSystemOrder = 2 * GuiSurface::kOrder;

// Lives for one walk over one canvas, and holds references to both the canvas and the batch.
class Painter : public CanvasWalker {
public:
    Painter(const Canvas& canvas, QuadBatch& batch) : _canvas(canvas), _batch(batch) {}

private:
    // Nothing is drawn for a state that is fully faded or clipped to nothing. Models are added
    // only outside world canvases, and only when they share the layer of the canvas's object.
    void Visit(Component& component, const UiState& state) override {
        if (state.alpha <= 0 || (state.clip && !HasArea(*state.clip))) return;
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
            graphic->Guard([&] { Draw(*graphic, state); });
        } else if (auto* model = dynamic_cast<Renderer*>(&component)) {
            if (isInWorld() || model->gameObject().layer() != _canvas.gameObject().layer()) return;
            _batch.SetClip(state.clip);
            _batch.AddModel(*model);
        }
    }

    void Draw(Graphic& graphic, const UiState& state) {
        const Vec2 size = graphic.rectTransform().size();
        // A size of zero passes, because a subclass may draw beyond its rectangle and say so in
        // `DrawnArea`.
        if (size.x < 0 || size.y < 0) return;

        // Without a camera, world positions are screen pixels, so the screen itself is the view.
        Rect view = state.camera ? state.camera->pixelRect() : Rect{{}, Screen::size()};
        // The bend of the world can bring into view what stands well outside it.
        if (isInWorld()) view = {view.position - view.size, view.size * 3.f};
        // A subclass that paints outside its `DrawnArea` would vanish as soon as that area left
        // the view, so the area must cover everything it draws.
        const Rect covered = ToScreen(graphic.DrawnArea(), graphic.transform(), state.camera);
        // A clip can lie off the screen, as the lists of a shop's other tabs do.
        if (!HasArea(Overlap(Overlap(covered, view), state.clip.value_or(view)))) return;

        // The shift stands on the left, so it moves the graphic in world space, whatever the
        // object's own rotation or scale.
        _batch.SetMatrix(state.paintShift * graphic.transform().localToWorld());
        _batch.SetClip(state.clip);
        const bool holds = graphic.holdsWhatIsBehind();
        if (holds) _batch.HoldWhatIsBehind();
        graphic.Draw(_batch, state);
        if (holds) _batch.EndRun();
    }

    bool isInWorld() const { return _canvas.mode() == Canvas::Mode::World; }

    const Canvas& _canvas;
    QuadBatch& _batch;
};

}  // namespace

// The mode is read from the root, so a canvas nested in a system canvas is left out too, whatever
// its own mode says.
std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> all;
    for (Surface* surface : shown()) {
        auto* canvas = dynamic_cast<Canvas*>(surface);
        if (canvas && RootOf(canvas->gameObject())->mode() != Mode::System) all.push_back(canvas);
    }
    return all;
}

// Climbs to the top without stopping at the first canvas, so the last one found is the outermost.
// Starts at the object itself, and answers null when nothing on the way up has a canvas.
const Canvas* Canvas::RootOf(const GameObject& object) {
    const Canvas* root = nullptr;
    for (const Transform* above = &object.transform(); above; above = above->parent().get()) {
        if (const Ref<Canvas> canvas = above->gameObject().GetComponent<Canvas>()) root = canvas.get();
    }
    return root;
}

bool Canvas::isRoot() const {
    const std::uint64_t lineage = World::Get().lineageVersion();
    // Stores the new lineage and compares the old one in a single step, so the climb is repeated
    // only after the version changes. The field starts with all bits set, which makes the first
    // call climb.
    if (std::exchange(_rootAsOf, lineage) != lineage) _isRoot = RootOf(gameObject()) == this;
    return _isRoot;
}

void Canvas::ForceUpdateCanvases() {
    UiSettling()();
}

void Canvas::Describe(Fields& fields) {
    fields("mode", _mode);
    fields("order", _order);
    fields("reference", _reference);
    fields("camera", _camera);
    fields("distance", _distance);
}

void Canvas::OnLoaded() {
    UiBehaviour::OnLoaded();
    Fit();
}

void Canvas::OnParentChanged(Keep) {
    Fit();
}

void Canvas::OnEnable() {
    SetShown(true);
    // Refitting at each settling picks up changes of screen size, camera and parents that call
    // nothing here. The direct call below makes the pose right before the first settling.
    UiSettling() += {this, &Canvas::Fit};
    Fit();
}

// Undoes both steps of `OnEnable`; a callback left behind would go on refitting a disabled canvas.
void Canvas::OnDisable() {
    SetShown(false);
    UiSettling() -= {this, &Canvas::Fit};
}

void Canvas::SetMode(Mode mode) {
    _mode = mode;
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _camera = camera;
    Fit();
}

// An overlay or system canvas ignores any camera it has been given. In camera mode null means that
// it behaves as an overlay, but in the world null means that nothing shows it.
const Camera* Canvas::viewer() const {
    if (_mode == Mode::World && !_camera) return Camera::main().get();
    return _mode == Mode::World || _mode == Mode::Camera ? _camera.get() : nullptr;
}

bool Canvas::isOnScreen() const {
    if (!isActiveAndEnabled() || !isRoot()) return false;
    const Camera* camera = viewer();
    return camera ? camera->isActiveAndEnabled() : _mode != Mode::World;
}

Surface::Placement Canvas::placement() const {
    return {viewer(), _order + (_mode == Mode::System ? kSystemOrder : 0), _mode == Mode::World};
}

void Canvas::PaintInto(QuadBatch& batch) {
    Painter(*this, batch).Walk(*this);
}

// At least one pixel a side, which keeps the scale above zero for the division in `CoverScreen`.
Vec2 Canvas::PixelSize() const {
    const Camera* camera = viewer();
    return glm::max(camera ? camera->pixelRect().size : Screen::size(), 1.f);
}

float Canvas::scaleFactor() const {
    if (_mode == Mode::World) return 1;
    // The smaller ratio wins, so the whole reference fits. On a screen of 1440 by 2400 the default
    // reference gives 1.33 and 1.25, so the factor is 1.25 and the canvas measures 1152 by 1920
    // units.
    const Vec2 fits = PixelSize() / glm::max(_reference, 1.f);
    return std::min(fits.x, fits.y);
}

void Canvas::Fit() {
    if (_mode == Mode::World) return;
    if (isRoot()) {
        _coversScreen = true;
        CoverScreen();
    } else if (std::exchange(_coversScreen, false)) {
        // Runs only on the first fit after being a root, so that a pose or layout given to the
        // nested canvas later is not overwritten.
        transform().SetLocalRotation({});
        transform().SetLocalScale(Vec3(1));
        transform().SetLocalPosition({});
        rectTransform().OnParentChanged(Keep::LocalPose);
        rectTransform().SetAnchors({0, 0}, {1, 1});
        rectTransform().SetOffsets({}, {});
    }
}

void Canvas::CoverScreen() {
    const Vec2 size = PixelSize() / scaleFactor();
    // The pose without a camera: the middle of the screen in pixels, at a depth of zero.
    Vec3 center(Screen::size() / 2.f, 0);
    Quat rotation;
    float scale = scaleFactor();
    if (const Camera* camera = viewer()) {
        center = camera->ViewportToWorldPoint({0.5f, 0.5f, _distance});
        rotation = camera->transform().rotation();
        // The distance from the centre to the top edge is half the height of the view. If that is
        // 5 world units and the canvas is 2000 units high, a canvas unit becomes 2 * 5 / 2000 =
        // 0.005 world units.
        scale = 2 * glm::distance(center, camera->ViewportToWorldPoint({0.5f, 1, _distance})) / size.y;
    }

    RectTransform& rect = rectTransform();
    // With the pivot in the middle, the object's position is the centre worked out above.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize(size);

    // Each only when needed, since it makes the world pose of everything below stale.
    Transform& own = transform();
    const Ref<Transform> parent = own.parent();
    const Vec3 inherited = parent ? parent->lossyScale() : Vec3(1);
    // Cancels the parents' scale: for a wanted scale of 1 under a parent of 2, the local scale is
    // 0.5. An axis where the parent's scale is zero takes the wanted scale itself instead of
    // dividing by zero.
    const Vec3 localScale = glm::mix(scale / inherited, Vec3(scale), glm::equal(inherited, Vec3(0)));
    const Vec3 localPosition = parent ? parent->InverseTransformPoint(center) : center;
    const Quat localRotation = parent ? glm::inverse(parent->rotation()) * rotation : rotation;
    if (own.localScale() != localScale) own.SetLocalScale(localScale);
    if (own.localPosition() != localPosition) own.SetLocalPosition(localPosition);
    if (own.localRotation() != localRotation) own.SetLocalRotation(localRotation);
}

}  // namespace glitzway::engine
