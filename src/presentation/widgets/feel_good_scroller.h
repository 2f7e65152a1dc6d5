#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/layout/rect_transform.h"

namespace glitzway::presentation {

/// The motion of a carousel: a row of invisible nodes on a panel, which glides to the node that was nearest the centre
/// when the player let go. Something else drags the panel, and calls `SetDragging`.
class FeelGoodScroller : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;

    void CreateNodes(int nodesAmount);
    /// An index outside the row is ignored.
    void SlideToNode(int whichNode);
    /// One frame's worth of the way.
    void LerpToPosition(float xPos);

    bool Dragging() const { return _dragging; }
    void SetDragging(bool dragging) { _dragging = dragging; }
    /// How far each node is from the panel's home, in nodes.
    const std::vector<float>& translatedValues() const { return _translatedValues; }

private:
    engine::Ref<engine::RectTransform> _scrollPanel;
    engine::Ref<engine::Transform> _center;
    std::vector<engine::Ref<engine::RectTransform>> _nodes;
    std::vector<float> _translatedValues;
    std::ptrdiff_t _idMin = 0;
    bool _dragging = false;
};

}  // namespace glitzway::presentation
