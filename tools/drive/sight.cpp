#include "drive/sight.h"

#include <stdexcept>

#include "drive/world_sight.h"
#include "engine/scene/game_object.h"

namespace glitzway::drive {

using namespace engine;

std::vector<std::string> TextsOnScreen() {
    return {};
}

bool IsTextVisible(std::string_view) {
    return false;
}

std::vector<Vec2> TextPoints() {
    return {};
}

Vec2 PointToTap(std::string_view target) {
    const Ref<GameObject> object = GameObject::Find(target);
    if (const auto point = object ? ScreenPointOf(*object) : std::nullopt) return *point;
    throw std::runtime_error("it is hidden");
}

}  // namespace glitzway::drive
