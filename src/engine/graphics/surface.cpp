/*
 * Tracks the shown surfaces in the order they were shown; a surface's hold on the list doubles as
 * its shown flag, so repeated calls do nothing.
 */
#include "engine/graphics/surface.h"

#include "engine/base/statics.h"

namespace glitzway::engine {
namespace {

struct ShownSurfaces {
    std::shared_ptr<std::vector<Surface*>> list = std::make_shared<std::vector<Surface*>>();
};

}  // namespace

Surface::~Surface() {
    SetShown(false);
}

std::span<Surface* const> Surface::shown() {
    return *Static<ShownSurfaces>().list;
}

void Surface::SetShown(bool shown) {
    if (shown && !_list) {
        _list = Static<ShownSurfaces>().list;
        _list->push_back(this);
    } else if (!shown && _list) {
        // Erasing in place keeps the others in order.
        std::erase(*_list, this);
        _list.reset();
    }
}

}  // namespace glitzway::engine
