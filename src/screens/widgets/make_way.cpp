#include "screens/widgets/make_way.h"

#include <algorithm>
#include <utility>

#include "engine/base/time.h"
#include "engine/input/screen.h"
#include "engine/types/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/screen_space.h"
#include "runner/world/road_ahead.h"

namespace glitzway::screens {
namespace {

/// Looked ahead so much longer than a fade, so that the message has gone before what it makes way for arrives, even
/// when the runner speeds up or the lens rises meanwhile.
constexpr float kLookFurther = 4;
/// Around the area, in the canvas's units: the edge of a glow or an outline.
constexpr float kMargin = 12;

}  // namespace

void MakeWay::Describe(engine::Fields& fields) {
    fields("area", _area);
    fields("fade", _fade);
    fields("yieldTo", _yieldTo);
    fields("standsWhileStopped", _standsWhileStopped);
}

void MakeWay::Awake() {
    _group = GetComponent<engine::CanvasGroup>();
    if (!_area) _area = engine::Ref(&engine::RectTransform::Of(gameObject()));
    _canvas = engine::Canvas::RootOf(gameObject());
    _drawn = gameObject().GetComponentsInChildren<engine::Graphic>(engine::Search::IncludeInactive);
}

bool MakeWay::Shows() {
    const engine::Canvas* canvas = _canvas.get();
    const engine::Camera* viewer = canvas ? canvas->viewer() : nullptr;
    const engine::Rect screen{{0, 0}, engine::Vec2(engine::Screen::size())};
    return std::ranges::any_of(_drawn, [&](const engine::Ref<engine::Graphic>& ref) {
        engine::Graphic* graphic = ref.get();
        return graphic && graphic->isActiveAndEnabled() &&
               engine::HasArea(
                   engine::Overlap(engine::ToScreen(graphic->DrawnArea(), graphic->transform(), viewer), screen));
    });
}

bool MakeWay::Meets(const engine::Rect& around) {
    if (_yieldTo.empty()) return false;
    if (!_first) {
        const std::string_view path = _yieldTo;
        const std::size_t slash = path.find('/');
        const engine::Ref<engine::GameObject> root = engine::GameObject::Find(path.substr(0, slash));
        const engine::Ref<engine::Transform> found =
            !root || slash == std::string_view::npos ? nullptr : root->transform().Find(path.substr(slash + 1));
        if (!found) return false;
        _first = engine::Ref(&engine::RectTransform::Of(found->gameObject()));
        for (engine::Transform* up = found.get(); up && !_firstsFade; up = up->parent().get())
            _firstsFade = up->gameObject().GetComponent<engine::CanvasGroup>();
        _firstsCanvas = engine::Canvas::RootOf(_first->gameObject());
    }
    if (!_first->gameObject().activeInHierarchy() || (_firstsFade && _firstsFade->alpha() <= 0)) return false;
    const engine::Canvas* canvas = _firstsCanvas.get();
    const engine::Rect shown =
        engine::Overlap(engine::ToScreen(_first->rect(), _first->transform(), canvas ? canvas->viewer() : nullptr),
                        {{0, 0}, engine::Vec2(engine::Screen::size())});
    return engine::HasArea(engine::Overlap(shown, around));
}

void MakeWay::Judge() {
    if (_standsWhileStopped && engine::Time::timeScale() <= 0) {
        _givingWay = false;
        return;
    }
    const engine::Canvas* canvas = _canvas.get();
    const engine::Rect area = engine::ToScreen(_area->rect(), _area->transform(), canvas ? canvas->viewer() : nullptr);
    const float margin = kMargin * (canvas ? canvas->scaleFactor() : 1);
    const engine::Rect around{area.min() - margin, area.size + 2 * margin};
    _givingWay = !runner::RoadAhead::Clears(around, _fade * kLookFurther) || Meets(around);
}

// Shown again, it starts where it belongs: out of sight, it had nothing to fade from.
void MakeWay::Place() {
    Judge();
    _group->SetAlpha(_givingWay ? 0 : 1);
}

// Out of sight it stays faded out, so that what comes in before it next judges is not drawn over the road.
void MakeWay::OnEnable() {
    _showing = Shows();
    if (_showing)
        Place();
    else
        _group->SetAlpha(0);
}

void MakeWay::LateUpdate() {
    const bool showed = std::exchange(_showing, Shows());
    if (!_showing) return _group->SetAlpha(0);
    if (!showed) return Place();
    Judge();
    const float step = _fade > 0 ? engine::Time::unscaledDeltaTime() / _fade : 1;
    _group->SetAlpha(engine::MoveTowards(_group->alpha(), _givingWay ? 0.f : 1.f, step));
}

}  // namespace glitzway::screens
