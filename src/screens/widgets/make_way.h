#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/graphic.h"
#include "engine/ui/layout/rect_transform.h"

namespace glitzway::screens {

/// Keeps a message of the run off the road ahead. Messages stand where the road is not, in the sky under the HUD, but
/// a coin arc on a roof or a power-up up in the air may still rise into them: while anything that the runner can reach
/// within two seconds shows under the message's area, or is about to, the message fades out with all below it, and it
/// fades back once that has gone by. It may also make way for another message, named by its path from a scene object,
/// while that one shows. One that a pause also shows may stand while the run's clock stands still, since nothing then
/// comes down the road. Before the message comes in and once it has left, while nothing of it is on the screen, it has
/// nothing to keep off the road: it does not look at the road, and stays faded out until something of it shows again.
/// It needs a `CanvasGroup` on its object.
class MakeWay final : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    /// Whether it is fading, or has faded, out of the way.
    bool isGivingWay() const { return _givingWay; }

private:
    void Judge();
    /// Judged afresh, as a message that has nothing to fade from: out of sight, or just shown again.
    void Place();
    /// Whether anything of the message is drawn on the screen now, however faded.
    bool Shows();
    /// Whether the message that it makes way for shows there.
    bool Meets(const engine::Rect& around);

    /// What must not cover the road: its own rectangle, unless another is named.
    engine::Ref<engine::RectTransform> _area;
    /// Another message that has its place first, such as "Tips/Wrapper/Banner/Plate".
    std::string _yieldTo;
    engine::Ref<engine::RectTransform> _first;
    /// What fades that one, if anything does.
    engine::Ref<engine::CanvasGroup> _firstsFade;
    /// The root canvases of its own area and of that one, found once: looking up a tree each frame costs.
    engine::Ref<const engine::Canvas> _canvas, _firstsCanvas;
    /// Seconds from shown to gone, and back.
    float _fade = 0.15f;
    /// Whether it stays in sight while the run's clock stands still, as over a pause.
    bool _standsWhileStopped = false;
    engine::Ref<engine::CanvasGroup> _group;
    /// All that it draws, shown or not.
    std::vector<engine::Ref<engine::Graphic>> _drawn;
    bool _showing = false;
    bool _givingWay = false;
};

}  // namespace glitzway::screens
