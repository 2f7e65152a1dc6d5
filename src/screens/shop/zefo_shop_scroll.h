#pragma once

#include "engine/animation/tween.h"
#include "engine/base/math.h"
#include "screens/view_part.h"
#include "util/routines/routine.h"

namespace glitzway::screens {

class ZefoShop;

/// The shop's motion: the three tab panels that slide side by side, the selected list that a finger drags and flings
/// and that settles within its bounds, the store list's jumps to its coin and Edgar packs, and the dimmed jump to the
/// packs in view. A list holds still while the panels slide, a prize list is open or the tutorial runs.
class ShopScroller : public ViewPart<ZefoShop> {
public:
    using ViewPart::ViewPart;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& /*inject*/) override {}

    void ListenToTheFinger();
    void SlidePanelsTo(int whichPanel);
    void SlideStoreTo(float height);
    /// Dims the jump to the packs that are not in view, however the store list got where it is.
    void DimTheJumpInView();

private:
    bool CanScroll() const;
    void OnDragGesture(engine::Vec2 current, engine::Vec2 previous);
    void OnDragEnd(engine::Vec2 current, engine::Vec2 previous, float duration);
    engine::Coroutine EndSlide(float seconds);

    engine::Ref<engine::Transform> _panelsHolder;
    engine::Ref<engine::GameObject> _coinsJumpDim, _edgarsJumpDim;
    /// Units that a drag over the whole height of the screen moves a list.
    float _slidePower = 15;

    int _currentPanel = 0;
    bool _sliding = false;
    engine::Tween _slideTween, _bounceTween;
    util::RoutineHandle _slideRoutine;
};

}  // namespace glitzway::screens
