/*
 * Builds an element tree from JSON text by recursive descent. ReadValue takes the next token and
 * calls itself for members and items, all on one shared reader, so the depth of the calls follows
 * the nesting of the text.
 */
#include "util/elements/tokenwise_parser.h"

#include "util/elements/data_array.h"
#include "util/elements/data_object.h"
#include "util/elements/json_token_reader.h"

namespace glitzway::util {

DataHandle TokenwiseParser::Parse(std::string_view text) const {
    JsonTokenReader reader(text);
    return ReadValue(reader);
}

DataHandle TokenwiseParser::ReadValue(JsonTokenReader& reader) {
    switch (reader.Read()) {
        case JsonToken::Real:
        case JsonToken::Natural:
        case JsonToken::String:
        case JsonToken::Boolean: return reader.value();
        case JsonToken::ObjectStart: {
            auto object = std::make_shared<DataObject>();
            while (reader.Read() == JsonToken::PropertyName) {
                // Copied before ReadValue moves the reader on to the member's value.
                std::string name = std::get<std::string>(reader.value());
                object->Set(name, ReadValue(reader));
            }
            return object;
        }
        case JsonToken::ArrayStart: {
            auto array = std::make_shared<DataArray>();
            while (true) {
                DataHandle item = ReadValue(reader);
                // A null item and the closing bracket both come back as an empty handle; only the
                // reader's current token tells them apart.
                if (!item && reader.token() == JsonToken::ArrayEnd) return array;
                array->Add(std::move(item));
            }
        }
        default: return {};
    }
}

}  // namespace glitzway::util
