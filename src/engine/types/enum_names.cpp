/*
 * Looks up names and values by walking the table in the order in which members were added, so the
 * first match wins where a name or value is repeated.
 */
#include "engine/types/enum_names.h"

#include <algorithm>

#include "engine/base/text.h"

namespace glitzway::engine {

std::string EnumTable::NameOf(std::int64_t value) const {
    auto member = std::ranges::find(_members, value, &Member::value);
    return member == _members.end() ? std::to_string(value) : std::string(member->name);
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    for (const Member& member : _members) {
        if (ignoreCase ? EqualsIgnoreCase(member.name, name) : member.name == name) return member.value;
    }
    return std::nullopt;
}

void EnumTable::AddInOrder(std::initializer_list<std::string_view> names) {
    // After a member worth 4, the next two names get 5 and 6.
    for (std::string_view name : names) _members.push_back({name, _members.empty() ? 0 : _members.back().value + 1});
}

}  // namespace glitzway::engine
