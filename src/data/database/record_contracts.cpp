/*
 * Splits a JSON row into the members that a caller's reader accepts and those it refuses, by
 * handing the reader one small object for each try. The accepted parts are gathered in a new
 * object, whose text `ReadUsableFields` then reads once more as a whole.
 */
#include "data/database/record_contracts.h"

#include <fmt/format.h>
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
        auto taken = [&](const engine::Json& member) {
            engine::Json alone = engine::Json::object();
            // The reader sees this member and nothing else: {"a":1,"b":-2} is tried as {"a":1},
            // then as {"b":-2}. Only a `JsonError` counts as a refusal; another exception leaves
            // the function.
            alone[name] = member;
            try {
                readAlone(engine::JsonText(alone));
                return true;
            } catch (const engine::JsonError&) {
                return false;
            }
        };
        if (taken(value)) {
            kept[name] = value;
            usable.kept.push_back(name);
            continue;
        }
        // A list costs only the entries that are refused alone, each tried as the list's one entry.
        engine::Json entries = engine::Json::array();
        std::vector<std::string> dropped;
        if (value.is_array()) {
            for (std::size_t index = 0; index < value.size(); ++index) {
                engine::Json one = engine::Json::array();
                one.push_back(value[index]);
                if (taken(one)) {
                    entries.push_back(value[index]);
                } else {
                    dropped.push_back(fmt::format("{}[{}]", name, index));
                }
            }
        }
        // Entries that pass alone may still be refused together, so the shortened list is tried
        // too. If only -1 is refused in [5,-1,7], [5,7] is kept and "name[1]" reported, by its
        // place in the old list.
        if (!entries.empty() && taken(entries)) {
            kept[name] = std::move(entries);
            usable.kept.push_back(name);
            usable.refused.insert(usable.refused.end(), dropped.begin(), dropped.end());
        } else {
            usable.refused.push_back(name);
        }
    }
    usable.text = engine::JsonText(kept);
    return usable;
}

}  // namespace glitzway::data
