#pragma once

#include <string>

#include "engine/types/fields.h"

namespace glitzway::data {

/// The form in which the server sends a record that is a blob.
struct Base64Data {
    void Describe(engine::Fields& fields) { fields("data", data); }

    std::string data;
};

}  // namespace glitzway::data
