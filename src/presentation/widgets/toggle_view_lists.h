/*
 * Keeps one selected index over a list of items and drives a switch on each item to match. The
 * shared base holds the index, corrects it on removal and maps between indexes and switches. With
 * the engine's toggles, the toggle group settles which one is on, and the change handler reads the
 * index back from it. With `GoToggle` there is no group, so the list switches every item off and
 * then one on. Switches are hooked up as items are added, and an item without the right switch
 * cannot be selected.
 */
#pragma once

#include <algorithm>

#include "engine/ui/widgets/toggle.h"
#include "presentation/widgets/generic_view_list.h"
#include "presentation/widgets/toggles.h"

namespace glitzway::presentation {

/// A list with at most one item selected. The selection follows its item when others are removed.
template <class TItem, class TData, class TDataId>
class SelectionViewList : public GenericViewList<TItem, TData, TDataId> {
public:
    engine::Event<engine::Ref<TItem>> ToggleSelectedEvent;

    /// -1 for none.
    int SelectedIndex() const { return _selectedIndex; }
    engine::Ref<TItem> SelectedItem() const { return this->ItemAt(_selectedIndex); }

    /// An index outside the list, or an unknown id, changes nothing.
    virtual void SelectItemByIndex(int index, bool allowEventDispatch) = 0;
    void SelectItemById(const TDataId& id, bool allowEventDispatch) {
        SelectItemByIndex(this->GetItemIndexById(id), allowEventDispatch);
    }
    /// Raises no event.
    virtual void ResetSelected() = 0;

protected:
    void OnItemRemoved(int index) override {
        GenericViewList<TItem, TData, TDataId>::OnItemRemoved(index);
        // With index 3 selected, removing 1 gives 2, removing 3 gives -1 and removing 4 changes
        // nothing. With none selected, no valid index is as low as -1, so it stays -1.
        if (index <= _selectedIndex) _selectedIndex = index == _selectedIndex ? -1 : _selectedIndex - 1;
    }

    // Null for an index outside the list, an empty slot or an item without that component, so
    // callers need just one test.
    template <class Switch>
    engine::Ref<Switch> SwitchAt(int index) const {
        return this->IsIndex(index) && this->sceneObjectList[index]
                   ? this->sceneObjectList[index]->template GetComponent<Switch>()
                   : nullptr;
    }

    // Matches by game object, so any component on the item's root object will do; -1 if that
    // object is not in the list.
    int IndexOf(const engine::Component& onItem) const {
        auto found = std::ranges::find(this->sceneObjectList, engine::Ref(onItem.gameObject()));
        return found == this->sceneObjectList.end() ? -1 : static_cast<int>(found - this->sceneObjectList.begin());
    }

    int _selectedIndex = -1;
};

/// Selects through the UI toggle on each item, and the toggle group on its own object.
template <class TItem = engine::Component, class TData = std::any, class TDataId = std::string>
class ToggleViewList : public SelectionViewList<TItem, TData, TDataId> {
    using Base = SelectionViewList<TItem, TData, TDataId>;

public:
    /// Only where the group allows all to be off.
    engine::Event<engine::Ref<TItem>> ToggleUnSelectedEvent;

    void SelectItemByIndex(int index, bool allowEventDispatch) override {
        engine::Ref<engine::Toggle> toggle = this->template SwitchAt<engine::Toggle>(index);
        if (!toggle) return;
        // With the handler detached, switching on raises no selected event; it must go back on
        // afterwards, or later taps on this item would be missed.
        if (!allowEventDispatch) toggle->onValueChanged -= {this, &ToggleViewList::OnValueChanged};
        toggle->SetIsOn(true);
        if (!allowEventDispatch) toggle->onValueChanged += {this, &ToggleViewList::OnValueChanged};
        // Set here as well, because a silent selection does not pass through `OnValueChanged`.
        this->_selectedIndex = index;
    }

    void ResetSelected() override {
        // Cleared before the toggles go off: `OnValueChanged` then finds -1 and raises no
        // unselected event.
        this->_selectedIndex = -1;
        group()->SetAllTogglesOff();
    }

protected:
    void OnItemAdded(int index) override {
        Base::OnItemAdded(index);
        engine::Ref<engine::Toggle> toggle = this->template SwitchAt<engine::Toggle>(index);
        if (!toggle) return util::CoreLogger::LogError("ToggleViewList", "ImplementToggle missing Toggle component");
        // Switched off before it joins the group and before the handler is attached, so a new item
        // neither competes with the selected one nor counts as a change.
        toggle->SetIsOn(false);
        toggle->SetGroup(group());
        toggle->onValueChanged += {this, &ToggleViewList::OnValueChanged};
    }

    void OnItemRemoved(int index) override {
        Base::OnItemRemoved(index);
        if (auto toggle = this->template SwitchAt<engine::Toggle>(index))
            toggle->onValueChanged -= {this, &ToggleViewList::OnValueChanged};
    }

private:
    engine::Ref<engine::ToggleGroup> group() const {
        return this->gameObject().template GetOrAddComponent<engine::ToggleGroup>();
    }

    // The event carries just the new state, not which toggle changed, so the group is asked for
    // the one that is on.
    void OnValueChanged(bool isSelected) {
        if (isSelected) {
            engine::Ref<engine::Toggle> on = group()->FirstActiveToggle();
            this->_selectedIndex = on ? this->IndexOf(*on) : -1;
            // A toggle that is on but not in this list gives -1, and then nothing is reported.
            if (this->_selectedIndex != -1) this->ToggleSelectedEvent(this->SelectedItem());
        } else if (group()->allowSwitchOff() && this->_selectedIndex != -1) {
            // Raised before the index is cleared, while `SelectedItem` still gives the item that
            // was switched off.
            ToggleUnSelectedEvent(this->SelectedItem());
            this->_selectedIndex = -1;
        }
    }
};

/// Selects through the `GoToggle` on each item. Tapping the selected one leaves it selected, and reports it again.
template <class TItem = engine::Component, class TData = std::any, class TDataId = std::string>
class GoToggleViewList : public SelectionViewList<TItem, TData, TDataId> {
public:
    void SelectItemByIndex(int index, bool allowEventDispatch) override {
        engine::Ref<GoToggle> toggle = this->template SwitchAt<GoToggle>(index);
        if (!toggle) return;
        // Comes after the check, so a bad index keeps the old selection, and before the index is
        // set, since it clears it.
        ResetSelected();
        this->_selectedIndex = index;
        toggle->SetIsOn(true);
        if (allowEventDispatch) this->ToggleSelectedEvent(this->SelectedItem());
    }

    void ResetSelected() override {
        this->_selectedIndex = -1;
        for (int index = 0; this->IsIndex(index); ++index) {
            if (auto toggle = this->template SwitchAt<GoToggle>(index)) toggle->SetIsOn(false);
        }
    }

protected:
    void OnItemAdded(int index) override {
        SelectionViewList<TItem, TData, TDataId>::OnItemAdded(index);
        if (auto toggle = this->template SwitchAt<GoToggle>(index))
            toggle->ToggleEvent += {this, &GoToggleViewList::OnToggle};
    }

private:
    // The tap has already flipped the switch, so a selected item arrives here switched off and is
    // switched on again. `SetIsOn` raises no `ToggleEvent`, so this does not loop.
    void OnToggle(GoToggle& toggle) { SelectItemByIndex(this->IndexOf(toggle), true); }
};

}  // namespace glitzway::presentation
