/*
 * Keeps one shared picture table and finds pictures in it by enum value or by the value's name.
 */
#include "screens/shop/look_mapper.h"

#include "engine/scene/game_object.h"

namespace glitzway::screens {

void LookMapper::Awake() {
    if (instance) {
        engine::Destroy(engine::Ref<engine::Component>(this));
        return;
    }
    instance = this;
}

std::shared_ptr<engine::Sprite> LookMapper::GetImage(ImageType type) const {
    const auto index = static_cast<std::size_t>(type);
    // None is 0 and has no slot, so Coin, which is 1, reads Images[0], and the last valid type
    // equals the table's size.
    if (index == 0 || index > Images.size()) return nullptr;
    return Images[index - 1];
}

std::shared_ptr<engine::Sprite> LookMapper::GetImage(std::string_view type) const {
    const std::optional<ImageType> parsed = engine::ParseEnum<ImageType>(type);
    return parsed ? GetImage(*parsed) : nullptr;
}

}  // namespace glitzway::screens
