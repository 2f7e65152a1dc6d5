/*
 * Keeps the enabled renderers in one shared list, where a renderer remembers its own index so that
 * it can leave without a search.
 */
#include "engine/graphics/renderer.h"

#include <vector>

#include "engine/base/statics.h"
#include "engine/types/fields.h"

namespace glitzway::engine {
namespace {

struct EnabledRenderers {
    std::vector<Ref<Renderer>> list;
};

}  // namespace

std::span<const Ref<Renderer>> Renderer::all() {
    return Static<EnabledRenderers>().list;
}

void Renderer::Describe(Fields& fields) {
    fields("sortingOrder", sortingOrder);
}

void Renderer::OnEnable() {
    auto& list = Static<EnabledRenderers>().list;
    _placeInList = list.size();
    list.emplace_back(this);
}

void Renderer::OnDisable() {
    if (!_placeInList) return;
    auto& list = Static<EnabledRenderers>().list;
    // With three in the list and the one at 0 leaving, the last moves from 2 to 0, and is told so
    // before the pop.
    list.back()->_placeInList = _placeInList;
    list[*_placeInList] = list.back();
    list.pop_back();
    _placeInList.reset();
}

}  // namespace glitzway::engine
