#pragma once

#include <gmock/gmock.h>

#include "engine/base/statics.h"
#include "engine/input/input_queue.h"
#include "engine/ui/ui_query.h"
#include "support/engine_test.h"

namespace glitzway::tests {

/// A screen of 540 by 960 pixels, on which a canvas unit is half a pixel, and a finger.
class UiTest : public EngineTest {
protected:
    /// Shows objects, given as JSON, on an overlay canvas.
    void Show(std::string_view children) {
        ShowScene(fmt::format(R"({{"Canvas": {{"Canvas": {{}}, "children": {}}}}})", children));
    }
    void ShowScene(std::string_view objects) {
        LoadScene("Screen", objects);
        Step();
    }

    /// Active or not.
    static engine::GameObject& Named(std::string_view name) {
        engine::Ref<engine::GameObject> found;
        engine::GameObject::VisitScene(
            [&](engine::GameObject& object) { return object.name() != name || !(found = object); },
            engine::Search::IncludeInactive);
        return *found;
    }
    template <class T>
    static T& Get(std::string_view name) {
        return *Named(name).GetComponent<T>();
    }
    /// Left, bottom, width and height in whole pixels; all zero when it is not on screen.
    static std::array<int, 4> Pixels(std::string_view name) {
        const engine::Rect rect = engine::ScreenRectOf(Named(name)).value_or(engine::Rect{});
        const glm::ivec4 whole = glm::round(engine::Vec4(rect.position, rect.size));
        return {whole.x, whole.y, whole.z, whole.w};
    }

    static engine::InputQueue& input() { return engine::Static<engine::InputQueue>(); }
    void Press(engine::Vec2 at) { input().Press(at), Step(); }
    void Move(engine::Vec2 to) { input().Move(to), Step(); }
    void Release(engine::Vec2 at) { input().Release(at), Step(); }
    void Tap(engine::Vec2 at) { Press(at), Release(at); }
    void Tap(std::string_view name) { Tap(engine::ScreenRectOf(Named(name)).value().center()); }
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
        Press(from);
        for (int i = 1; i <= frames; ++i) Move(engine::Lerp(from, to, float(i) / frames));
        Release(to);
    }

    const engine::Vec2 kMiddle{270, 480};
};

}  // namespace glitzway::tests
