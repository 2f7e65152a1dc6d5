#include "runner/powerups/powerup.h"

namespace glitzway::runner {

std::string_view Powerup::GetPowerupName(Type type) {
    switch (type) {
        case Type::BUBBLE: return "Bubble";
        case Type::FAME_BOOST: return "Fame boost";
        case Type::SUPER_COSTUME: return "Super costume";
        case Type::DOUBLE_STARS: return "Coin multiplier";
        case Type::MAGNET: return "Magnet";
        case Type::SHOES: return "Shoes";
        default: return "";
    }
}

void Powerup::Describe(engine::Fields& fields) {
    Pickup::Describe(fields);
    fields("type", type);
}

}  // namespace glitzway::runner
