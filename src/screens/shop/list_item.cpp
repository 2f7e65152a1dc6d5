/*
 * Measures a shop list and bounds its scrolling. The bounds use the stored listSizeY, so
 * UpdateListSizeY has to run after the rows change.
 */
#include "screens/shop/list_item.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/ui/layout/rect_transform.h"

namespace glitzway::screens {

float ListItem::height() const {
    return engine::RectTransform::Of(gameObject()).size().y;
}

int ListItem::IntOrZero(std::string_view text) {
    return engine::ParseInt(text).value_or(0);
}

void ListView::Describe(engine::Fields& fields) {
    fields("topBorder", topBorder);
    fields("botBorder", botBorder);
    fields("rootPanel", rootPanel);
    fields("itemSpacing", itemSpacing);
}

float ListView::GetListViewSizeY() const {
    if (items.empty()) return 0;
    // Three rows of height 100 with a spacing of 10 give 320. Without the return above, the
    // unsigned size() - 1 would wrap round for an empty list.
    float size = itemSpacing * static_cast<float>(items.size() - 1);
    for (const engine::Ref<ListItem>& item : items) size += item->height();
    return size;
}

void ListView::ScrollTo(float height) const {
    engine::Vec3 position = rootPanel->localPosition();
    position.y = height;
    rootPanel->SetLocalPosition(position);
}

float ListView::scrollMax() const {
    // With borders of 400 and 890, a list of 2000 ends at 1110, while one of 1000 would end at 110
    // and so stays at 400. The maximum also keeps the bounds in the order that std::clamp
    // requires.
    return std::max(topBorder, listSizeY - botBorder);
}

float ListView::Settled(float height) const {
    return std::clamp(height, topBorder, scrollMax());
}

}  // namespace glitzway::screens
