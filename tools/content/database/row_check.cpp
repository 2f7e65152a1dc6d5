/*
 * Checks one row against the rest of the content: other tables, source files and the package. The
 * single checks end in Exists or Report, which put a problem down at a place in the row and let
 * the next check go on, so one row can have several. Lists of assets, properties and elements are
 * split into such single checks by the type of each entry.
 */
#include "content/database/row_check.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/frame/build.h"
#include "content/source/source.h"
#include "data/catalog/item_config_data.h"
#include "engine/base/text.h"

namespace glitzway::content {
namespace {

using engine::Json;

// Bool takes only the exact words, so "True" or "1" does not fit. Types without a case here pass;
// Properties looks up images and prefabs itself.
bool FitsItsType(const data::GenericPropertyData& property) {
    switch (property.type) {
        case data::PropertyType::Bool: return property.value == "true" || property.value == "false";
        case data::PropertyType::Int: return engine::ParseInt(property.value).has_value();
        case data::PropertyType::Float: return engine::ParseFloat(property.value).has_value();
        default: return true;
    }
}

}  // namespace

void RowCheck::That(bool condition, std::string_view message) const {
    if (!condition) Report(nullptr, message);
}

void RowCheck::Id(std::string_view table, std::string_view id) const {
    auto hasId = [&](const SourceRow& row) { return row.stored.id == id; };
    Exists(std::ranges::any_of(RowsOf(table), hasId), fmt::format("{} row", table), id);
}

void RowCheck::Ids(std::string_view table, const std::vector<std::string>& ids) const {
    for (const std::string& id : ids) Id(table, id);
}

void RowCheck::Template(std::string_view name) const {
    Exists(HasSource("templates", name, ".yaml"), "template", name);
}

void RowCheck::Sprite(std::string_view name) const {
    Exists(HasSource("sprites", name, ".svg"), "sprite", name);
}

void RowCheck::Sound(std::string_view name) const {
    // An event goes by its own name, whichever group it is filed in.
    const auto isEvent = [name](const std::filesystem::path& file) { return file.stem() == name; };
    const bool exists =
        HasSource("sounds", name, ".yaml") || std::ranges::any_of(_build.Files("sounds/events", ".yaml"), isEvent);
    Exists(exists, "sound", name);
}

// Looks in the package and not in the sources, so the models must have been built before the rows
// are checked.
void RowCheck::Model(std::string_view name) const {
    // One source may hold many models, so only the package knows their names.
    Exists(std::filesystem::exists(_build.packageFolder() / fmt::format("models/{}.mesh", name)), "model", name);
}

void RowCheck::Assets(const data::Assets& assets) const {
    for (const data::AssetData& asset : assets) {
        const bool isRemote = asset.value.starts_with("http://") || asset.value.starts_with("https://");
        // A remote image has no source to look for. A prefab is looked up whatever its value.
        if (asset.assetType == data::AssetType::Image && !isRemote) Sprite(asset.value);
        if (asset.assetType == data::AssetType::Prefab) Template(asset.value);
    }
}

void RowCheck::Properties(const data::Properties& properties) const {
    for (const data::GenericPropertyData& property : properties) {
        if (property.type == data::PropertyType::Image) Sprite(property.value);
        if (property.type == data::PropertyType::Prefab) Template(property.value);
        if (FitsItsType(property)) continue;
        Report(FindText(*_row.node, property.id),
               fmt::format("property '{}' is no {}: '{}'", property.id, property.type, property.value));
    }
}

void RowCheck::Elements(const data::GameElements& elements) const {
    for (const data::GameElementData& element : elements) {
        That(!element.key.empty(), "an element has no key");
        // An empty key is reported once, by the line above, since Exists passes over an empty
        // name.
        if (element.type == data::GameElementType::Item) Id(data::ItemConfigData::GetTableName(), element.key);
    }
}

// A table without rows may have no entry, and then counts as empty, so a reference into it is
// reported as missing. The empty list is static because the caller gets a reference.
const std::vector<SourceRow>& RowCheck::RowsOf(std::string_view table) const {
    static const std::vector<SourceRow> kNone;
    const auto found = _tables.find(table);
    return found == _tables.end() ? kNone : found->second;
}

// An empty name counts as no reference and passes, so a field that must be filled needs a check of
// its own, as the key has in Elements.
void RowCheck::Exists(bool exists, std::string_view kind, std::string_view name) const {
    if (!exists && !name.empty()) Report(FindText(*_row.node, name), fmt::format("there is no {} '{}'", kind, name));
}

// A file whose name starts with an underscore counts as missing even if it exists, so a row that
// names the template "_base" is reported.
bool RowCheck::HasSource(std::string_view folder, std::string_view name, std::string_view extension) const {
    const std::filesystem::path file = _build.contentFolder() / folder / fmt::format("{}{}", name, extension);
    return std::filesystem::exists(file) && !file.filename().string().starts_with('_');
}

// A null `where` puts the problem at the row itself.
void RowCheck::Report(const Json* where, std::string_view message) const {
    _build.problems().Report(_row.source.Locate(where ? where : _row.node),
                             fmt::format("{} (in row '{}')", message, _row.stored.id));
}

}  // namespace glitzway::content
