#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "presentation/widgets/feel_good_scroller.h"

namespace glitzway::presentation {

/// A row of places in the world that follows a `FeelGoodScroller`, with the one nearest x = 0 enlarged. The `OnSlide`
/// calls are a second way to move it, straight from gestures.
class SlotSlider : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    void CreateSlots(int numOfSlots);
    const std::vector<engine::Ref<engine::Transform>>& slots() const { return _slots; }
    FeelGoodScroller& feelGoodScroller() const { return *_feelGoodScroller; }

    void OnSlideStart();
    void OnSlideActive(engine::Vec2 current, engine::Vec2 previous, float delta);
    void OnSlideEnd(engine::Vec2 current);
    /// Moves a tenth of the way to where a fast release would come to rest.
    void EaseSlideOut();
    /// At once when `seconds` is not positive.
    void SlideToNode(const engine::Transform& node, float seconds);

private:
    void SlideTo(float x, float seconds, engine::Ease ease);

    engine::Ref<engine::Transform> _characterSlider;
    engine::Ref<engine::Transform> _slider;
    engine::Ref<FeelGoodScroller> _feelGoodScroller;
    float _sliderSpaceBetweenSlots = 1;
    float _sliderNormalSize = 1;
    float _sliderSelectedSize = 1.25f;

    std::vector<engine::Ref<engine::Transform>> _slots;
    float _maxSliderLength = 0;
    float _slotSlideSpeed = 0;
    std::optional<float> _predictionTarget;
    engine::Tween _tween;
};

}  // namespace glitzway::presentation
