#pragma once

#include <vector>

#include "data/catalog/item_config_data.h"
#include "engine/scene/behaviour.h"

namespace glitzway::screens {

/// A row of one of the shop's lists. The shop builds it once and afterwards only fills it again; a disabled row
/// shows its buy control as spent, and goes on updating.
class ListItem : public engine::Behaviour {
public:
    virtual void Populate() {}
    virtual void UpdateView() {}
    virtual void Disable() { _isEnabled = false; }
    virtual void Enable() { _isEnabled = true; }

    bool isEnabled() const { return _isEnabled; }
    /// The height of its rectangle.
    float height() const;

    /// The row's place in its list, from its configuration.
    int order = 0;
    /// For an upgrade, the level that the player has.
    data::ItemConfigData itemConfigData;

protected:
    /// 0 for a text that is no whole number.
    static int IntOrZero(std::string_view text);

private:
    bool _isEnabled = true;
};

/// One tab's list: its rows, and how far its root panel may scroll. The panel's local y runs from `topBorder`, at the
/// first row, to the list's size less `botBorder`, at the last.
struct ListView {
    void Describe(engine::Fields& fields);

    /// The rows' heights and the gaps between them; 0 without rows.
    float GetListViewSizeY() const;
    void UpdateListSizeY() { listSizeY = GetListViewSizeY(); }
    void ScrollTo(float height) const;

    /// The lowest end of the scroll range, which is `topBorder` for a list shorter than its view.
    float scrollMax() const;
    /// The nearest height that lies within the scroll range.
    float Settled(float height) const;

    float topBorder = 400;
    float botBorder = 890;
    engine::Ref<engine::Transform> rootPanel;
    float listSizeY = 0;
    float itemSpacing = 10;
    std::vector<engine::Ref<ListItem>> items;
};

}  // namespace glitzway::screens
