#pragma once

#include <string_view>

#include "util/elements/data_element.h"

namespace glitzway::util {

class JsonTokenReader;

class IJsonParser {
public:
    virtual ~IJsonParser() = default;
    virtual DataHandle Parse(std::string_view text) const = 0;
};

/// Builds elements from JSON tokens. A null is an empty handle, which an object keeps and an array drops; of a repeated
/// key the last value stays.
class TokenwiseParser : public IJsonParser {
public:
    DataHandle Parse(std::string_view text) const override;

private:
    static DataHandle ReadValue(JsonTokenReader& reader);
};

}  // namespace glitzway::util
