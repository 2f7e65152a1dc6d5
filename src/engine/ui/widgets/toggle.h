#pragma once

#include <vector>

#include "engine/scene/messages.h"
#include "engine/ui/widgets/selectable.h"

namespace glitzway::engine {

class ToggleGroup;

/// A switch. `onValueChanged` is raised by every change, whether a tap, code or the group made it.
class Toggle : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Awake() override { ShowState(); }

    bool isOn() const { return _isOn; }
    /// Switching on first switches off the rest of the group. The last one on stays on unless the group allows all off.
    void SetIsOn(bool isOn);
    Ref<ToggleGroup> group() const { return _group; }
    /// One that joins while on switches off the others.
    void SetGroup(Ref<ToggleGroup> group);

    SceneEvent<bool> onValueChanged;

private:
    friend class ToggleGroup;

    void OnTapped() override { SetIsOn(!_isOn); }
    void ShowState();

    bool _isOn = false;
    /// Each is shown in its own state only.
    Ref<GameObject> _on;
    Ref<GameObject> _off;
    Ref<ToggleGroup> _group;
};

/// Toggles of which at most one is on.
class ToggleGroup : public Behaviour {
public:
    void Describe(Fields& fields) override;

    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    /// Empty when all are off.
    Ref<Toggle> FirstActiveToggle() const;
    /// Works whether or not the group allows all off.
    void SetAllTogglesOff() { SwitchOffAllBut(nullptr); }

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept);

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace glitzway::engine
