/*
 * Moves a content rectangle within its parent by dragging, gliding, scrollbars or calls, all of
 * which end in MoveTo. Range turns the sizes of view and content into the positions allowed, and
 * the other steps measure against it. During a drag the pointer events set the position while
 * LateUpdate only measures the velocity; once let go, LateUpdate glides the content on with it.
 * The scrollbars are refreshed last, from the position just reached.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/types/fields.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/scrollbar.h"

namespace glitzway::engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kRestingSpeed = 5;
/// How much of a drag beyond the end the content follows.
constexpr float kGiveBeyondEnd = 0.35f;
/// Shares of a frame: of the newest movement in the velocity, of the way back, and of the speed kept beyond the end.
constexpr float kVelocitySmoothing = 0.35f;
constexpr float kSpringBack = 0.2f;
constexpr float kSpeedKeptBeyondEnd = 0.6f;
constexpr float kSnapDistance = 0.25f;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", _content);
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
    fields("horizontalScrollbar", _horizontalScrollbar);
    fields("verticalScrollbar", _verticalScrollbar);
}

void ScrollView::Awake() {
    for (int axis : {0, 1}) {
        const Ref<Scrollbar>& bar = axis == 0 ? _horizontalScrollbar : _verticalScrollbar;
        if (!bar) continue;
        // Replaces the bar's own axis and keeps the other. Scrollbar::Show raises nothing, so
        // refreshing the bars does not lead back here.
        bar->onValueChanged += {this, [this, axis](float value) {
                                    Vec2 position = normalizedPosition();
                                    position[axis] = value;
                                    SetNormalizedPosition(position);
                                }};
    }
}

void ScrollView::OnDisable() {
    // Without this, a view disabled in mid-drag could come back still waiting for the end of that
    // drag.
    _isDragged = false;
    _velocity = {};
}

void ScrollView::LateUpdate() {
    if (!_content) return;
    const float seconds = Time::unscaledDeltaTime();
    if (_isDragged) {
        // Averages over frames, so one uneven frame does not decide the throw: from rest, a steady
        // 500 units a second reads as 175, then about 289. Holding still before letting go drains
        // it likewise.
        _velocity = Lerp(_velocity, (Position() - _lastPosition) / seconds, kVelocitySmoothing);
        _lastPosition = Position();
    } else {
        Glide(seconds);
    }
    ShowScrollbars();
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect range = Range();
    const Vec2 position = Position();
    // Goes from max to min, because content at its highest position shows its bottom, which is 0.
    return {InverseLerp(range.max().x, range.min().x, position.x),
            InverseLerp(range.max().y, range.min().y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect range = Range();
    MoveTo(range.max() - range.size * glm::clamp(position, 0.f, 1.f));
    _velocity = {};
}

void ScrollView::OnPointer(EventTriggerType type, const PointerEventData& pointer) {
    if (!_content) return;
    switch (type) {
        case EventTriggerType::PointerDown: _velocity = {}; break;
        case EventTriggerType::BeginDrag:
            // The grip is taken where the pointer was before this movement, so the distance that
            // began the drag is made up at the next Drag.
            if (const auto point = pointer.ToLocal(pointer.position - pointer.delta, *_content->transform().parent())) {
                _isDragged = true;
                _velocity = {};
                _lastPosition = Position();
                _grip = Position() - *point;
            }
            break;
        case EventTriggerType::Drag: Follow(pointer); break;
        case EventTriggerType::EndDrag: _isDragged = false; break;
        default: break;
    }
}

Rect ScrollView::View() const {
    return RectTransform::Of(_content->transform().parent()->gameObject()).rect();
}

Rect ScrollView::Range() const {
    const Rect view = View();
    // Content counts as at least as large as the view, so smaller content has no travel and a
    // single resting position.
    const Vec2 size = glm::max(_content->size() * Vec2(_content->transform().localScale()), view.size);
    // Here the content's lower end meets the view's. For a view from 0 to 100 and content of 300
    // with its pivot at 0.5, the highest is 150, the travel 200 and the lowest -50, where the
    // upper ends meet.
    const Vec2 highest = view.min() + _content->pivot() * size;
    const Vec2 travel = size - view.size;
    return {highest - travel, travel};
}

Vec2 ScrollView::Position() const {
    return _content->transform().localPosition();
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec3 old = _content->transform().localPosition();
    const Vec3 moved(_horizontal ? position.x : old.x, _vertical ? position.y : old.y, old.z);
    if (moved != old) _content->transform().SetLocalPosition(moved);
}

void ScrollView::Follow(const PointerEventData& pointer) {
    const auto point = pointer.ToLocal(pointer.position, *_content->transform().parent());
    if (!point || !_isDragged) return;
    const Rect range = Range();
    const Vec2 wanted = *point + _grip;
    // Inside the range both ends of the Lerp are the same. Beyond it 0.35 of the excess is left,
    // so a pull 100 units too far shows as 35.
    MoveTo(Lerp(glm::clamp(wanted, range.min(), range.max()), wanted, kGiveBeyondEnd));
}

void ScrollView::Glide(float seconds) {
    const Rect range = Range();
    Vec2 position = Position() + _velocity * seconds;
    // The power makes the decay independent of the frame rate: two halves of a second keep 0.316
    // each, together 0.1.
    _velocity *= std::pow(kSpeedLeftAfterASecond, seconds);
    for (int axis : {0, 1}) {
        const float inRange = std::clamp(position[axis], range.min()[axis], range.max()[axis]);
        if (inRange != position[axis]) {
            _velocity[axis] *= kSpeedKeptBeyondEnd;
            // Covers a fifth of the way back, then up to 0.25 more, so the content lands on the
            // end instead of only nearing it: 10 units beyond become 8, then 7.75.
            position[axis] = MoveTowards(Lerp(position[axis], inRange, kSpringBack), inRange, kSnapDistance);
        }
        // Decay alone never reaches zero, so slow movement is stopped here.
        if (std::abs(_velocity[axis]) < kRestingSpeed) _velocity[axis] = 0;
    }
    MoveTo(position);
}

void ScrollView::ShowScrollbars() const {
    if (!_horizontalScrollbar && !_verticalScrollbar) return;
    const Vec2 view = glm::max(View().size, 1.f);
    // View plus travel is the content's size: 100 / (100 + 200) gives a handle of a third. The
    // minimum of 1 above avoids dividing zero by zero.
    const Vec2 share = view / (view + Range().size);
    const Vec2 position = normalizedPosition();
    if (_horizontalScrollbar) _horizontalScrollbar->Show(position.x, share.x);
    if (_verticalScrollbar) _verticalScrollbar->Show(position.y, share.y);
}

}  // namespace glitzway::engine
