/*
 * Does its work on a described object by running the Describe function with a visitor made for the
 * task: one that handles each field in turn, or one that picks out a handler by name. Nothing is
 * kept between calls, so Describe runs afresh each time and has to list the same fields in the
 * same order.
 */
#include "engine/types/fields.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace glitzway::engine {

template <class OnField>
void Description::ForEachField(OnField onField) const {
    struct Visitor final : Fields {
        explicit Visitor(OnField& onField) : onField(onField) {}
        void Visit(std::string_view name, Field field) override { onField(name, field); }
        OnField& onField;
    };
    Visitor visitor(onField);
    _describe(_object, visitor);
}

void Description::Read(const Json& json, const Reader& reader, Reserved reserved) const {
    if (json.is_null()) return;
    if (!json.is_object()) reader.Expected(json, "the fields of " + ShortTypeName(*_type));

    std::size_t found = 0;
    ForEachField([&](std::string_view name, Field field) {
        for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) {
            if (key != name) continue;
            field.Read(member, reader);
            ++found;
        }
    });
    // When every member matched a field, the counts agree and the search for unknown names is
    // skipped. Reserved members are not counted, so two fields and one reserved key give 2 against
    // 3 and go through the loop, which then finds nothing to report.
    if (!reader.strict || found == json.size()) return;

    for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) {
        if (FindField(key) || (reserved && reserved(key))) continue;
        std::vector<std::string> known;
        ForEachField([&](std::string_view name, Field) { known.emplace_back(name); });
        reader.Fail(member, fmt::format("{} has no field '{}' (it has: {})", ShortTypeName(*_type), key,
                                        fmt::join(known, ", ")));
    }
}

void Description::Write(Json& json) const {
    struct Writer final : Fields {
        explicit Writer(Json& object) : object(object) {}
        void Visit(std::string_view name, Field field) override { field.Write(object[std::string(name)]); }
        // The field of a computed member points at a value that lives only for this call, so it
        // has to be written at once.
        void VisitComputed(std::string_view name, Field field) override { Visit(name, field); }
        Json& object;
    };
    json = Json::object();
    Writer writer(json);
    _describe(_object, writer);
}

void Description::CopyFrom(Description source) const {
    std::vector<Field> originals;
    source.ForEachField([&](std::string_view, Field field) { originals.push_back(field); });
    // Fields pair up by position, not by name, and at() throws if the source lists fewer.
    std::size_t next = 0;
    ForEachField([&](std::string_view, Field field) { field.type->copy(field.address, originals.at(next++).address); });
}

void Description::Relink(const Relinker& relink) const {
    ForEachField([&](std::string_view, Field field) { field.type->relink(field.address, relink); });
}

Field Description::FindField(std::string_view wanted) const {
    Field found;
    ForEachField([&](std::string_view name, Field field) {
        if (name == wanted) found = field;
    });
    return found;
}

// The handler calls the object through a plain pointer, so it must not be used after the object is
// gone.
NamedHandler Description::FindHandler(std::string_view name) const {
    struct Finder final : Fields {
        explicit Finder(std::string_view wanted) { _wantedHandler = wanted; }
        void Visit(std::string_view, Field) override {}
        using Fields::_handler;
    };
    Finder finder(name);
    _describe(_object, finder);
    return std::move(finder._handler);
}

}  // namespace glitzway::engine
