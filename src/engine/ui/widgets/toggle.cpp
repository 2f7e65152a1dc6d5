/*
 * Switches a toggle and keeps its group in step. Taps and calls enter at `SetIsOn`, which stores
 * the value, has the group switch off the others, redraws and raises the event last. Toggle and
 * group write each other's private state, so membership changes only in `OnLoaded` and `SetGroup`.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/scene/game_object.h"
#include "engine/types/fields.h"

namespace glitzway::engine {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn);
    fields("on", _on);
    fields("off", _off);
    fields("group", _group);
    fields("onValueChanged", onValueChanged);
    fields.Handler("SetIsOn", this, &Toggle::SetIsOn);
}

void Toggle::OnLoaded() {
    Selectable::OnLoaded();
    if (_group) _group->_toggles.push_back(this);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    // `SwitchOffAllBut` writes `_isOn` itself and so passes this refusal; through here, a group
    // could not move from one toggle to another.
    if (!isOn && _group && !_group->allowSwitchOff()) return;

    _isOn = isOn;
    // `_isOn` is already set, so listeners of the others find this one on.
    if (isOn && _group) _group->SwitchOffAllBut(this);
    ShowState();
    onValueChanged(isOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group) std::erase(_group->_toggles, Ref(this));
    _group = group;
    if (!_group) return;
    // Drops empty entries before adding.
    std::erase(_group->_toggles, Ref<Toggle>());
    _group->_toggles.push_back(this);
    if (_isOn) _group->SwitchOffAllBut(this);
}

void Toggle::ShowState() {
    engine::SetActive(_on, _isOn);
    engine::SetActive(_off, !_isOn);
}

void ToggleGroup::Describe(Fields& fields) {
    fields("allowSwitchOff", _allowSwitchOff);
}

Ref<Toggle> ToggleGroup::FirstActiveToggle() const {
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle && toggle->isOn()) return toggle;
    }
    return {};
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept) {
    // A copy, since listeners may change the group.
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        // Skips those already off, so listeners hear only real changes.
        if (!toggle || toggle.get() == kept || !toggle->_isOn) continue;
        toggle->_isOn = false;
        toggle->ShowState();
        toggle->onValueChanged(false);
    }
}

}  // namespace glitzway::engine
