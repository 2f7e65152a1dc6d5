#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/anchor.h"

namespace glitzway::engine {

/// Gives an object a rectangle, tied by anchors to its parent's. Where it stands is still the `Transform`'s local
/// position, which is that of the pivot: move either, and the other follows. It is up to date at all times, also
/// while inactive. A new parent keeps the anchored position, or the position and size when the world pose is kept.
/// Content calls it `Rect`.
class RectTransform : public Component {
public:
    /// The object's rectangle. One that has none gets one that fills its parent.
    static RectTransform& Of(GameObject& object);

    explicit RectTransform(Anchor anchor = {}) : _placement{.anchor = anchor} {}

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnParentChanged(Keep kept) override;

    /// About the pivot, in the object's own space.
    Rect rect() const { return _rect; }
    /// Can be negative.
    Vec2 size() const { return _rect.size; }
    /// Grows about the pivot.
    void SetSize(Vec2 size);
    /// The size beyond that of the area between the anchors.
    Vec2 sizeDelta() const { return _frame.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// These keep the anchored position and the size delta, so the rectangle moves.
    Vec2 pivot() const { return _frame.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 anchorMin() const { return _frame.anchorMin; }
    Vec2 anchorMax() const { return _frame.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
    Vec2 offsetMin() const { return anchoredPosition() - _frame.sizeDelta * _frame.pivot; }
    Vec2 offsetMax() const { return offsetMin() + _frame.sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

private:
    /// What content says, which is spent on loading.
    struct Placement {
        Anchor anchor;
        std::optional<Vec2> anchorMin, anchorMax, pivot;
        Vec2 size{100, 100};
        Vec2 at;
        Insets margin;
    };

    /// The outcome, described so that copies get it.
    struct Frame {
        void Describe(Fields& fields);

        Vec2 anchorMin, anchorMax, pivot, sizeDelta;
        /// The local position at which the anchored position is zero.
        Vec2 anchorPoint;
        bool isPlaced = false;
    };

    void Place();
    /// Objects between two rectangles get one that fills its parent; what holds an outermost canvas needs none.
    void FindParent();
    Vec2 AnchorPoint() const;
    /// The size of the area between the anchors.
    Vec2 AnchoredSize() const;
    /// Catches up with the parent, and has the children catch up in turn.
    void Follow();

    Placement _placement;
    Frame _frame;
    bool _isLoaded = false;
    Ref<RectTransform> _parent;
    Rect _rect;
};

}  // namespace glitzway::engine
