/*
 * Works out a rectangle from that of the parent and passes changes down the tree. `OnLoaded` turns
 * the placement from content into a frame once, links the parent and calls `Follow`. From then on
 * the setters change the frame and `Follow` derives the rectangle from it, so `_rect` is written
 * there alone.
 */
#include "engine/ui/layout/rect_transform.h"

#include "engine/ui/canvas.h"

namespace glitzway::engine {

RectTransform& RectTransform::Of(GameObject& object) {
    Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect) rect = object.AddComponent<RectTransform>(Anchor::Stretch());
    // A component that comes earlier in the object may be the first to ask.
    if (!object.isTemplate()) rect->OnLoaded();
    return *rect;
}

void RectTransform::Frame::Describe(Fields& fields) {
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("sizeDelta", sizeDelta);
    fields("anchorPoint", anchorPoint);
    fields("isPlaced", isPlaced);
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", _placement.anchor);
    fields("anchorMin", _placement.anchorMin);
    fields("anchorMax", _placement.anchorMax);
    fields("pivot", _placement.pivot);
    fields("at", _placement.at);
    fields("size", _placement.size);
    fields("margin", _placement.margin);
    fields("frame", _frame);
}

void RectTransform::OnLoaded() {
    // Both `Of` and the engine's loading may call this, and only the first call counts.
    if (std::exchange(_isLoaded, true)) return;
    // A copy brings a placed frame along, and its local position already includes the placement;
    // placing it again would add the offset twice.
    if (!_frame.isPlaced) Place();
    FindParent();
    Follow();
}

void RectTransform::Place() {
    const Anchor anchor{_placement.anchorMin.value_or(_placement.anchor.min),
                        _placement.anchorMax.value_or(_placement.anchor.max)};
    _frame = {anchor.min, anchor.max, _placement.pivot.value_or(anchor.center()), _placement.size, {}, true};
    // The anchor point starts at zero, so this is the anchored position for now. `Follow` adds the
    // real anchor point later.
    Vec3 position = transform().localPosition() + Vec3(_placement.at, 0);
    for (int axis : {0, 1}) {
        // On a stretched axis the margin replaces the size. Margins of 10 and 30 with a pivot of
        // 0.5 give a size delta of -40 and a position of 10 - 20 = -10; in a parent 400 wide that
        // spans 10 to 370.
        if (anchor.span()[axis] == 0) continue;
        _frame.sizeDelta[axis] = -_placement.margin.total()[axis];
        position[axis] += _placement.margin.leftBottom[axis] + _frame.sizeDelta[axis] * _frame.pivot[axis];
    }
    transform().SetLocalPosition(position);
}

void RectTransform::FindParent() {
    const Ref<Transform> parent = transform().parent();
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    // `Of` also loads the parent, and so on upwards, so outside templates its rectangle is ready
    // before this one follows it.
    _parent = parent && !(canvas && canvas->isRoot()) ? &Of(parent->gameObject()) : nullptr;
}

void RectTransform::OnParentChanged(Keep kept) {
    const bool hadParent = bool(_parent);
    FindParent();
    if (kept == Keep::WorldPose) {
        // With the new anchor point already stored, `Follow` sees no difference and leaves the
        // local position alone. Without this it would shift the object to keep its anchored
        // position.
        _frame.anchorPoint = AnchorPoint();
        // One that has never had a parent to stretch over has no size worth keeping.
        if (hadParent) _frame.sizeDelta = size() - AnchoredSize();
    }
    Follow();
}

Vec2 RectTransform::AnchorPoint() const {
    if (!_parent) return {};
    // In the parent's own space: a parent 200 wide with its pivot in the middle starts at -100, so
    // an anchor at 1 lies at 100.
    return _parent->_rect.position + _parent->size() * glm::mix(_frame.anchorMin, _frame.anchorMax, _frame.pivot);
}

Vec2 RectTransform::AnchoredSize() const {
    return _parent ? _parent->size() * (_frame.anchorMax - _frame.anchorMin) : Vec2();
}

void RectTransform::Follow() {
    if (const Vec2 point = AnchorPoint(); point != _frame.anchorPoint) {
        // Must be read before the anchor point is replaced, since it is measured from the old one.
        const Vec2 position = anchoredPosition();
        _frame.anchorPoint = point;
        SetAnchoredPosition(position);
    }
    const Vec2 size = AnchoredSize() + _frame.sizeDelta;
    const Rect rect{-_frame.pivot * size, size};
    // Ends the descent where nothing changed. The rectangle is relative to the pivot, so merely
    // moving an object does not disturb its children.
    if (rect == _rect) return;
    _rect = rect;

    for (Transform* child : transform().children()) {
        const Ref<RectTransform> inner = child->gameObject().GetComponent<RectTransform>();
        // A child without a parent link either has yet to load, and follows then, or is an
        // outermost canvas.
        if (inner && inner->_parent) inner->Follow();
    }
    // Told last, when the children have already caught up.
    for (const auto& component : gameObject().components()) {
        if (auto* part = dynamic_cast<UiBehaviour*>(component.get())) part->OnRectChanged();
    }
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchoredSize());
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _frame.sizeDelta = sizeDelta;
    Follow();
}

Vec2 RectTransform::anchoredPosition() const {
    return Vec2(transform().localPosition()) - _frame.anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    transform().SetLocalPosition(Vec3(_frame.anchorPoint + position, transform().localPosition().z));
}

void RectTransform::SetPivot(Vec2 pivot) {
    // If the anchors lie apart, the anchor point shifts with the pivot, and `Follow` moves the
    // object along.
    _frame.pivot = pivot;
    Follow();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _frame.anchorMin = min;
    _frame.anchorMax = max;
    Follow();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The reverse of `offsetMin`: offsets of 10 and -30 with a pivot of 0.5 give position -10 and
    // size delta -40.
    SetAnchoredPosition(min + (max - min) * _frame.pivot);
    SetSizeDelta(max - min);
}

}  // namespace glitzway::engine
