#include "data/database/record_contracts.h"

#include <nlohmann/json.hpp>

namespace glitzway::data {

std::optional<UsableMembers> SeparateUsableMembers(std::string_view text,
                                                   const std::function<void(std::string_view)>& readAlone) {
    engine::Json row;
    try {
        row = engine::ParseJson(text);
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
    if (!row.is_object()) return std::nullopt;

    UsableMembers usable;
    engine::Json kept = engine::Json::object();
    for (const auto& [name, value] : row.items()) {
        engine::Json alone = engine::Json::object();
        alone[name] = value;
        try {
            readAlone(engine::JsonText(alone));
            kept[name] = value;
            usable.kept.push_back(name);
        } catch (const engine::JsonError&) {
            usable.refused.push_back(name);
        }
    }
    usable.text = engine::JsonText(kept);
    return usable;
}

}  // namespace glitzway::data
