/*
 * Pairs each row of `kPowerupKinds` with the sprite at the same index of `_icons`, passing over
 * rows whose `_column` text is empty.
 */
#include "screens/widgets/powerup_icons.h"

namespace glitzway::screens {

using runner::kPowerupKinds;
using runner::PowerupKind;
using runner::PowerupType;

void PowerupIcons::Describe(engine::Fields& fields) {
    for (std::size_t i = 0; i < std::size(kPowerupKinds); ++i) {
        if (const std::string_view field = kPowerupKinds[i].*_column; !field.empty()) fields(field, _icons[i]);
    }
}

std::shared_ptr<engine::Sprite> PowerupIcons::For(PowerupType type) const {
    const PowerupKind* kind = runner::KindOf(type);
    // `kind` points into the table, so the subtraction gives its row: the third row's picture is
    // `_icons[2]`.
    return kind && !(kind->*_column).empty() ? _icons[kind - kPowerupKinds] : nullptr;
}

void PowerupIcons::Set(PowerupType type, std::shared_ptr<engine::Sprite> icon) {
    if (const PowerupKind* kind = runner::KindOf(type); kind && !(kind->*_column).empty())
        _icons[kind - kPowerupKinds] = std::move(icon);
}

}  // namespace glitzway::screens
