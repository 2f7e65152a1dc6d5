#include "content/scenes/powerup_lists.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "runner/powerups/powerup_kinds.h"
#include "screens/shop/look_mapper.h"

namespace glitzway::content {
namespace {

using engine::ContentError;
using engine::Json;
using runner::kPowerupKinds;
using runner::PowerupKind;

/// The briefing's lists that give each power-up its picture by the type's place.
constexpr std::string_view kIconLists[] = {"ObjectivePowerupIcons", "ObjectivePowerupWithCoinsIcons"};

std::string IconOf(const PowerupKind& kind) {
    return fmt::format("Icons/{}", kind.icon);
}

std::string TypeOf(const PowerupKind& kind) {
    return engine::EnumName(kind.type);
}

void CheckIcons(const Json& icons, std::string_view list) {
    if (!icons.is_array()) throw ContentError(icons, fmt::format("{} is a list of icons", list));
    for (std::size_t i = 0; i < std::size(kPowerupKinds); ++i) {
        const PowerupKind& kind = kPowerupKinds[i];
        if (i >= icons.size()) {
            throw ContentError(icons, fmt::format("{} lacks the {}'s icon {}: one for each power-up, in their order",
                                                  list, TypeOf(kind), IconOf(kind)));
        }
        if (icons[i] != IconOf(kind)) {
            throw ContentError(icons[i], fmt::format("{} has {} where the {}'s icon {} goes", list, icons[i].dump(),
                                                     TypeOf(kind), IconOf(kind)));
        }
    }
    if (icons.size() > std::size(kPowerupKinds)) {
        throw ContentError(icons[std::size(kPowerupKinds)],
                           fmt::format("{} has more icons than there are power-ups", list));
    }
}

void CheckLooks(const Json& images) {
    using ImageType = screens::LookMapper::ImageType;
    for (const PowerupKind& kind : kPowerupKinds) {
        if (kind.look.empty()) continue;
        const std::optional<ImageType> look = engine::ParseEnum<ImageType>(kind.look);
        if (!look)
            throw ContentError(images, fmt::format("the shop has no picture {} for the {}", kind.look, TypeOf(kind)));
        const auto at = static_cast<std::size_t>(*look) - 1;
        if (!images.is_array() || at >= images.size() || images[at] != IconOf(kind)) {
            throw ContentError(images, fmt::format("the shop's picture {} (number {}) must be {}, the {}'s icon",
                                                   kind.look, at + 1, IconOf(kind), TypeOf(kind)));
        }
    }
}

void CheckObject(const Json& object) {
    if (!object.is_object()) return;
    if (const auto briefing = object.find("StartLevelScreen"); briefing != object.end() && briefing->is_object()) {
        for (std::string_view list : kIconLists) {
            if (const auto icons = briefing->find(list); icons != briefing->end()) CheckIcons(*icons, list);
        }
    }
    if (const auto shop = object.find("LookMapper"); shop != object.end() && shop->is_object()) {
        if (const auto images = shop->find("Images"); images != shop->end()) CheckLooks(*images);
    }
    if (const auto children = object.find("children"); children != object.end() && children->is_object()) {
        for (const Json& child : *children) CheckObject(child);
    }
}

}  // namespace

void CheckPowerupLists(Build& build, const std::vector<Source>& templates) {
    for (const Source& source : templates) build.Check(source, [&] { CheckObject(source.json()); });
}

}  // namespace glitzway::content
