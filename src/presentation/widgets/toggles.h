#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"

namespace glitzway::presentation {

/// Calls the listener when the button on the object is tapped, or failing that its event trigger.
void ListenForClicks(engine::GameObject& object, const engine::Delegate<>& listener);

/// A switch that shows one object while on and another while off.
class GoToggle : public engine::Behaviour {
public:
    /// After a tap has flipped it.
    engine::Event<GoToggle&> ToggleEvent;

    void Describe(engine::Fields& fields) override;
    void Awake() override { ListenForClicks(gameObject(), {this, &GoToggle::DoOnClick}); }
    void Start() override { SetIsOn(_isOn); }

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void DoOnClick();

private:
    engine::Ref<engine::GameObject> _selected;
    engine::Ref<engine::GameObject> _unSelected;
    bool _isOn = false;
};

/// Shows one of its views at a time, and at first none.
class ViewToggle : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void OpenView(int viewIndex);
    /// It need not be one of its own.
    void ToggleView(engine::GameObject& view);

private:
    std::vector<engine::Ref<engine::GameObject>> _views;
    engine::Ref<engine::GameObject> _activeView;
};

}  // namespace glitzway::presentation
