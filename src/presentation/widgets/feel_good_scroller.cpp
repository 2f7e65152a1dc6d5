/*
 * Moves a panel so that a chosen one of its evenly spaced nodes comes to rest at the panel's home.
 * During a drag, Update just notes the node nearest the centre; otherwise it glides towards the
 * noted node. Either way it then refreshes the offsets that others read.
 */
#include "presentation/widgets/feel_good_scroller.h"

#include <algorithm>

namespace glitzway::presentation {

namespace {

constexpr float kNodeSpacing = 200;
/// The share of the gap that the panel would close in a second.
constexpr float kGlideRate = 5;

}  // namespace

void FeelGoodScroller::Describe(engine::Fields& fields) {
    fields("scrollPanel", _scrollPanel);
    fields("center", _center);
    fields.Handler("SetDragging", this, &FeelGoodScroller::SetDragging);
    fields.Handler("SlideToNode", this, &FeelGoodScroller::SlideToNode);
}

void FeelGoodScroller::Update() {
    if (_nodes.empty()) return;
    if (_dragging) {
        auto distance = [this](const auto& node) {
            return std::abs(node->transform().position().x - _center->position().x);
        };
        _idMin = std::ranges::min_element(_nodes, {}, distance) - _nodes.begin();
    } else {
        // Node 2 lies at x = 400 on the panel, so the panel heads for -400.
        LerpToPosition(-_nodes[_idMin]->anchoredPosition().x);
    }
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        // With the panel at -200, nodes 0, 1 and 2 get -1, 0 and 1.
        _translatedValues[i] = (_scrollPanel->anchoredPosition().x + _nodes[i]->anchoredPosition().x) / kNodeSpacing;
    }
}

void FeelGoodScroller::CreateNodes(int nodesAmount) {
    for (const auto& old : std::exchange(_nodes, {})) engine::Destroy(old->gameObject());
    _translatedValues.clear();
    // An index kept from a longer row could lie past the end of the new one.
    _idMin = 0;
    for (int i = 0; i < nodesAmount; ++i) {
        auto node = engine::GameObject::Create(fmt::format("Node{}", i), _scrollPanel->transform())
                        ->AddComponent<engine::RectTransform>();
        node->SetAnchoredPosition({kNodeSpacing * static_cast<float>(i), 0});
        _nodes.push_back(node);
        _translatedValues.push_back(static_cast<float>(i));
    }
}

void FeelGoodScroller::SlideToNode(int whichNode) {
    // During a drag, the next Update overwrites this choice.
    if (whichNode >= 0 && whichNode < std::ssize(_nodes)) _idMin = whichNode;
}

void FeelGoodScroller::LerpToPosition(float xPos) {
    engine::Vec2 at = _scrollPanel->anchoredPosition();
    // A frame of 0.02 s covers 0.02 * 5, a tenth of the remaining gap, so the glide slows as it
    // nears.
    _scrollPanel->SetAnchoredPosition({engine::Lerp(at.x, xPos, engine::Time::deltaTime() * kGlideRate), at.y});
}

}  // namespace glitzway::presentation
