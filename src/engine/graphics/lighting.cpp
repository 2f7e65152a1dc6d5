/*
 * Lists the settings of a Lighting once, as pairs of a name and a member pointer, and walks that
 * list both to describe them and to mix them. A new setting takes part in either only when it is
 * added to the list.
 */
#include "engine/graphics/lighting.h"

#include <tuple>

#include "engine/types/fields.h"

namespace glitzway::engine {
namespace {

constexpr std::tuple kSettings{std::pair{"towardsSun", &Lighting::towardsSun},
                               std::pair{"sun", &Lighting::sun},
                               std::pair{"skyLight", &Lighting::skyLight},
                               std::pair{"groundLight", &Lighting::groundLight},
                               std::pair{"rim", &Lighting::rim},
                               std::pair{"fog", &Lighting::fog},
                               std::pair{"fogRange", &Lighting::fogRange},
                               std::pair{"skyMiddle", &Lighting::skyMiddle},
                               std::pair{"skyTop", &Lighting::skyTop},
                               std::pair{"skyRange", &Lighting::skyRange},
                               std::pair{"clouds", &Lighting::clouds},
                               std::pair{"stars", &Lighting::stars},
                               std::pair{"disc", &Lighting::disc},
                               std::pair{"discPlace", &Lighting::discPlace}};

// Visits the settings in the order of the list. Their types differ, so `visit` must accept a
// pointer to a member of each type.
void ForEachSetting(const auto& visit) {
    std::apply([&](auto... setting) { (visit(setting.first, setting.second), ...); }, kSettings);
}

}  // namespace

void Lighting::Describe(Fields& fields) {
    ForEachSetting([&](const char* name, auto member) { fields(name, this->*member); });
}

void Lighting::Mix(const Lighting& from, const Lighting& to, float t) {
    // Each setting is read from both sources before it is written, so this object may itself be
    // `from` or `to`.
    ForEachSetting([&](const char*, auto member) { this->*member = Lerp(from.*member, to.*member, t); });
}

}  // namespace glitzway::engine
