#include "util/elements/json_writer.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/base/object.h"
#include "util/elements/data_element.h"

namespace glitzway::util {
namespace {

void WriteQuoted(std::string_view text, std::string& out) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c >= 0 && c < ' ' ? fmt::format("\\u{:04x}", int{c}) : std::string(1, c);
        }
    }
    out += '"';
}

void WriteChild(const DataHandle& child, std::string& out, QuotedKinds kinds) {
    if (child) return WriteJson(*child.get(), out, kinds);
    out += "null";
}

void WriteObject(const DataElement& object, std::string& out, QuotedKinds kinds) {
    out += '{';
    std::string_view separator;
    for (const auto& [key, child] : object.GetDataPairs()) {
        out += std::exchange(separator, ", ");
        WriteQuoted(key, out);
        out += ": ";
        WriteChild(child, out, kinds);
    }
    out += '}';
}

void WriteArray(const DataElement& array, std::string& out, QuotedKinds kinds) {
    out += '[';
    std::string_view separator;
    for (const DataHandle& child : array.items()) {
        out += std::exchange(separator, ", ");
        WriteChild(child, out, kinds);
    }
    out += ']';
}

void WriteString(const Scalar& value, std::string& out, QuotedKinds kinds) {
    if (kinds == QuotedKinds::TextOnly && !std::holds_alternative<std::string>(value)) {
        auto typeName = [](const auto& held) { return engine::ShortTypeName(typeid(held)); };
        throw std::logic_error("GetFormattedString from value type " + std::visit(typeName, value));
    }
    WriteQuoted(ScalarText(value), out);
}

void WriteNumber(const Scalar& value, std::string& out) {
    if (!std::isfinite(ToDouble(value))) return WriteQuoted(ScalarText(value), out);
    out += ScalarText(value);
}

}  // namespace

void WriteJson(const DataElement& element, std::string& out, QuotedKinds kinds) {
    switch (element.DataType()) {
        case DataType::Object: return WriteObject(element, out, kinds);
        case DataType::Array: return WriteArray(element, out, kinds);
        case DataType::String: return WriteString(*element.scalar(), out, kinds);
        case DataType::Number: return WriteNumber(*element.scalar(), out);
        case DataType::Boolean: out += ToBoolean(*element.scalar()) ? "true" : "false"; return;
        case DataType::Null:
            if (element.scalar()) throw std::logic_error("a scalar with no value cannot be written");
            throw InvalidConversion("the null element cannot be written");
    }
}

}  // namespace glitzway::util
