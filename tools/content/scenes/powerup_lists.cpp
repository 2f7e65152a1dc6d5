/*
 * Compares the power-up entries in templates and scenes with kPowerupKinds, so that a change to
 * the table shows up where its copies have not followed. CheckPowerupLists runs CheckObject on
 * each source; it looks for known components in an object, hands each to its own check, and then
 * descends into the children. The first mismatch throws a ContentError with the JSON node at
 * fault, which ends the check of that source. Components that an object lacks are passed over.
 */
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

/// The HUD's pictures of the power-ups, each in the field that a column of the table names: of the component itself,
/// or of a map of pictures within it.
struct IconFields {
    std::string_view component, map;
    // A pointer to member: CheckIconFields reads the cell of each power-up through it.
    std::string_view PowerupKind::*column;
};
// ObjectiveProgressBar comes twice, as its one map holds the pictures of two columns.
constexpr IconFields kIconFields[] = {
    {"LevelUI", "", &PowerupKind::barIcon},
    {"ObjectiveProgressBar", "icons", &PowerupKind::useObjectiveIcon},
    {"ObjectiveProgressBar", "icons", &PowerupKind::coinsObjectiveIcon},
};

/// The HUD's lists that hold one entry a power-up: its bars, and the places in which they stand.
constexpr std::string_view kBarLists[] = {"inactiveBars", "powerupBarPositions"};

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
        // The size is tested before the entry is read, since indexing a constant Json array past
        // its end is undefined.
        if (i >= icons.size()) {
            throw ContentError(icons, fmt::format("{} lacks the {}'s icon {}: one for each power-up, in their order",
                                                  list, TypeOf(kind), IconOf(kind)));
        }
        if (icons[i] != IconOf(kind)) {
            throw ContentError(icons[i], fmt::format("{} has {} where the {}'s icon {} goes", list, icons[i].dump(),
                                                     TypeOf(kind), IconOf(kind)));
        }
    }
    // The loop has matched one entry for each power-up, so with 5 in the table the first one too
    // many is icons[5].
    if (icons.size() > std::size(kPowerupKinds)) {
        throw ContentError(icons[std::size(kPowerupKinds)],
                           fmt::format("{} has more icons than there are power-ups", list));
    }
}

void CheckIconFields(const Json& component, const IconFields& fields) {
    const std::string holder =
        fields.map.empty() ? std::string(fields.component) : fmt::format("{}'s {}", fields.component, fields.map);
    // Moves on to the map within the component if there is one. It stays a pointer into the
    // source's own JSON, so errors can be located there.
    const Json* icons = &component;
    if (!fields.map.empty()) {
        const auto map = component.find(fields.map);
        if (map == component.end() || !map->is_object())
            throw ContentError(component, fmt::format("{} is a map of pictures", holder));
        icons = &*map;
    }
    for (const PowerupKind& kind : kPowerupKinds) {
        const std::string_view field = kind.*fields.column;
        // An empty cell means that the power-up has no picture in this place, so nothing is
        // required.
        if (field.empty()) continue;
        const auto icon = icons->find(field);
        if (icon == icons->end()) {
            throw ContentError(*icons, fmt::format("{}, the {}'s icon {}, is missing from {}", field, TypeOf(kind),
                                                   IconOf(kind), holder));
        }
        if (*icon != IconOf(kind)) {
            throw ContentError(*icon, fmt::format("{} of {} is {}, where the {}'s icon {} goes", field, holder,
                                                  icon->dump(), TypeOf(kind), IconOf(kind)));
        }
    }
}

void CheckBars(const Json& hud, std::string_view name) {
    const auto list = hud.find(name);
    // A missing list and one that is no array both count as 0. Only the number is compared, not
    // the entries.
    const std::size_t count = list != hud.end() && list->is_array() ? list->size() : 0;
    if (count != std::size(kPowerupKinds)) {
        throw ContentError(list != hud.end() ? *list : hud,
                           fmt::format("LevelUI has {} {}, where each of the {} power-ups needs one", count, name,
                                       std::size(kPowerupKinds)));
    }
}

void CheckLooks(const Json& images) {
    using ImageType = screens::LookMapper::ImageType;
    for (const PowerupKind& kind : kPowerupKinds) {
        if (kind.look.empty()) continue;
        const std::optional<ImageType> look = engine::ParseEnum<ImageType>(kind.look);
        if (!look)
            throw ContentError(images, fmt::format("the shop has no picture {} for the {}", kind.look, TypeOf(kind)));
        // The enum counts from 1 and the list from 0: value 3 is images[2]. A value of 0 would
        // wrap to the largest size_t and fail the range test below.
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
            // A briefing may leave a list out, unlike the HUD, where CheckBars refuses a LevelUI
            // without its lists.
            if (const auto icons = briefing->find(list); icons != briefing->end()) CheckIcons(*icons, list);
        }
    }
    if (const auto shop = object.find("LookMapper"); shop != object.end() && shop->is_object()) {
        if (const auto images = shop->find("Images"); images != shop->end()) CheckLooks(*images);
    }
    for (const IconFields& fields : kIconFields) {
        const auto component = object.find(fields.component);
        if (component != object.end() && component->is_object()) CheckIconFields(*component, fields);
    }
    if (const auto hud = object.find("LevelUI"); hud != object.end() && hud->is_object()) {
        for (std::string_view list : kBarLists) CheckBars(*hud, list);
    }
    if (const auto children = object.find("children"); children != object.end() && children->is_object()) {
        // Iterating a Json object gives its values, so child is the nested object and not its
        // name.
        for (const Json& child : *children) CheckObject(child);
    }
}

}  // namespace

void CheckPowerupLists(Build& build, const std::vector<Source>& templates) {
    // Each source has a Check of its own, so its errors are tied to it.
    for (const Source& source : templates) build.Check(source, [&] { CheckObject(source.json()); });
}

}  // namespace glitzway::content
