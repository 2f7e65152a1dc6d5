/*
 * Looks up a power-up's displayed name in the kPowerupKinds table, and adds the type to the
 * described pickup fields.
 */
#include "runner/powerups/powerup.h"

#include "runner/powerups/powerup_kinds.h"

namespace glitzway::runner {

std::string_view Powerup::GetPowerupName(Type type) {
    const PowerupKind* kind = KindOf(type);
    return kind ? kind->name : "";
}

void Powerup::Describe(engine::Fields& fields) {
    Pickup::Describe(fields);
    fields("type", type);
}

}  // namespace glitzway::runner
