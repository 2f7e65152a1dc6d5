#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/layout/rect_transform.h"

namespace glitzway::screens {

/// The pulse behind the chosen side of the first choice: its boxes swell a few frames, shrink back, and a moment later
/// the choice closes. The pulse counts frames; only the last wait is timed.
class InitialCharacterBackgroundAnimation : public engine::Behaviour {
public:
    enum class Char { NONE, BOY, GIRL };

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    void onBoyClickHandler() { backForChar = Char::BOY; }
    void onGirlClickHandler() { backForChar = Char::GIRL; }

    Char backForChar = Char::NONE;

private:
    struct Pulse {
        engine::Vec2 start;
        engine::Vec2 max;
        engine::Vec2 step;
    };

    Pulse Measure(const std::vector<engine::Ref<engine::RectTransform>>& boxes, int heightSteps, int widthSteps) const;
    void Scale(const std::vector<engine::Ref<engine::RectTransform>>& boxes, const Pulse& pulse);
    void Closing();

    float _speedAnim = 1;
    float _heightPercentScale = 10;
    float _widthPercentScale = 10;
    int _numberOfSepsHeightBoyAnim = 5;
    int _numberOfSepsWidthBoyAnim = 5;
    int _numberOfSepsHeightGirlAnim = 5;
    int _numberOfSepsWidthGirlAnim = 5;
    bool _goUP = true;
    /// Seconds between the end of the pulse and the closing.
    float _duration = 0.35f;
    std::vector<engine::Ref<engine::RectTransform>> _boyBox;
    std::vector<engine::Ref<engine::RectTransform>> _girlBox;

    Pulse _boy;
    Pulse _girl;
    engine::Event<> _updated;
    bool _closing = false;
};

inline void DescribeEnum(engine::EnumNames<InitialCharacterBackgroundAnimation::Char>& names) {
    names.InOrder({"NONE", "BOY", "GIRL"});
}

}  // namespace glitzway::screens
