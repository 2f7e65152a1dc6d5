#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/types/fields.h"
#include "runner/powerups/powerup_kinds.h"

namespace glitzway::screens {

/// A picture for each power-up, read from the field that one column of the power-ups' table names, so that a power-up's
/// row says where its picture is and a new row brings a field of its own. A power-up whose column is empty has none.
class PowerupIcons {
public:
    using Column = std::string_view runner::PowerupKind::*;

    explicit PowerupIcons(Column column) : _column(column) {}

    /// One field a power-up that has one, in the table's order, beside the other fields of whatever describes it.
    void Describe(engine::Fields& fields);
    /// Empty for none, for a power-up without a field, and for one whose field was left empty.
    std::shared_ptr<engine::Sprite> For(runner::PowerupType type) const;
    /// Gives a power-up the picture that its field would; one without a field keeps none.
    void Set(runner::PowerupType type, std::shared_ptr<engine::Sprite> icon);

private:
    Column _column;
    std::array<std::shared_ptr<engine::Sprite>, std::size(runner::kPowerupKinds)> _icons;
};

}  // namespace glitzway::screens
