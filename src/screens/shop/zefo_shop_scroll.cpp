#include "screens/shop/zefo_shop_scroll.h"

#include <cmath>

#include "engine/input/screen.h"
#include "presentation/gestures/zefo_touch_kit.h"
#include "screens/shop/prize_list.h"
#include "screens/shop/zefo_shop.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {
namespace {

using engine::Ease;

constexpr float kSlideSecondsPerPanel = 0.17f;
constexpr float kShortestFling = 0.15f;
/// A flick is measured in points of a phone screen this high, whatever the window.
constexpr float kFlingScreenPoints = 960;
constexpr float kEdgeSettleSeconds = 0.2f;
constexpr float kJumpSeconds = 0.5f;
/// The store list shows the Edgar packs once it is scrolled past halfway from the coin packs to them.
constexpr float kEdgarsInViewHeight = (ZefoShop::kCoinPacksHeight + ZefoShop::kEdgarPacksHeight) / 2;
/// A flung list settles in a thirtieth of the fling's step in seconds, kept between a quick settle and a second.
constexpr float kFlingStepsPerSecond = 30;
constexpr float kQuickestFlingSettle = 0.2f;
constexpr float kSlowestFlingSettle = 1;

}  // namespace

void ShopScroller::ListenToTheFinger() {
    presentation::ZefoTouchKit& touch = presentation::ZefoTouchKit::instance();
    touch.DragGestureEvent += {this, &ShopScroller::OnDragGesture};
    touch.DragGestureEndEvent += {this, &ShopScroller::OnDragEnd};
}

void ShopScroller::Describe(engine::Fields& fields) {
    fields("panelsHolder", _panelsHolder);
    fields("coinsJumpDim", _coinsJumpDim);
    fields("edgarsJumpDim", _edgarsJumpDim);
    fields("slidePower", _slidePower);
}

void ShopScroller::SlidePanelsTo(int whichPanel) {
    if (whichPanel == _currentPanel) return;
    _sliding = true;
    const float seconds = static_cast<float>(std::abs(_currentPanel - whichPanel)) * kSlideSecondsPerPanel;
    _slideTween.Destroy();
    _slideTween =
        engine::Tweens::LocalPosition(*_panelsHolder, {static_cast<float>(whichPanel) * -ZefoShop::kTabSpacing, 0, 0},
                                      {.duration = seconds, .ease = Ease::SineOut});
    util::RoutineManager::destroyRoutine(_slideRoutine);
    _slideRoutine = util::RoutineManager::Core().startRoutine(*this, EndSlide(seconds));
    _currentPanel = whichPanel;
}

engine::Coroutine ShopScroller::EndSlide(float seconds) {
    co_yield engine::Seconds{seconds};
    _sliding = false;
}

void ShopScroller::SlideStoreTo(float height) {
    _bounceTween.Destroy();
    engine::Transform& root = *_view._storeListView.rootPanel;
    _bounceTween = engine::Tweens::LocalPosition(root, {root.localPosition().x, height, 0},
                                                 {.duration = kJumpSeconds, .ease = Ease::BackOut});
}

bool ShopScroller::CanScroll() const {
    return ZefoShop::screenActive() && !PrizeList::prizeListActive() && !_sliding && !_view._tutorialMode;
}

void ShopScroller::OnDragGesture(engine::Vec2 current, engine::Vec2 previous) {
    ListView* view = _view.currentView();
    if (!CanScroll() || !view) return;
    // The finger takes the list from a settle that is still under way.
    _bounceTween.Destroy();
    engine::Transform& root = *view->rootPanel;
    engine::Vec3 position = root.localPosition();
    position.y += (current.y - previous.y) / static_cast<float>(engine::Screen::height()) * _slidePower;
    root.SetLocalPosition(position);
}

void ShopScroller::OnDragEnd(engine::Vec2 current, engine::Vec2 previous, float /*duration*/) {
    if (!CanScroll()) return;
    const float gesture = presentation::ZefoTouchKit::instance().gestureDuration();
    if (gesture > kShortestFling) _bounceTween.Destroy();
    ListView* view = _view.currentView();
    if (!view) return;
    engine::Transform& root = *view->rootPanel;
    const float y = root.localPosition().y;
    const auto settle = [&](float target, float seconds) {
        _bounceTween = engine::Tweens::LocalPosition(root, {root.localPosition().x, target, 0},
                                                     {.duration = seconds, .ease = Ease::BackOut});
    };
    if (gesture <= kShortestFling) {
        // Too short to fling; a list that the finger left beyond an end still goes back to it.
        if (view->Settled(y) != y && !_bounceTween.isRunning()) settle(view->Settled(y), kEdgeSettleSeconds);
        return;
    }
    // The throw is reckoned in points of a screen 960 high, not in pixels, so that the same flick throws a list as
    // far on any window.
    const float points = kFlingScreenPoints / static_cast<float>(engine::Screen::height());
    const float step = presentation::ZefoTouchKit::instance().GetAverageY() * points;
    const float target = view->Settled((current.y - previous.y) * points * step * 2 + y);
    settle(target, std::clamp(step / kFlingStepsPerSecond, kQuickestFlingSettle, kSlowestFlingSettle));
}

void ShopScroller::DimTheJumpInView() {
    if (!_view._storeListView.rootPanel) return;
    const bool edgarsInView = _view._storeListView.rootPanel->localPosition().y >= kEdgarsInViewHeight;
    engine::SetActive(_coinsJumpDim, edgarsInView);
    engine::SetActive(_edgarsJumpDim, !edgarsInView);
}

}  // namespace glitzway::screens
