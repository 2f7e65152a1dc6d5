/*
 * An address as a pair of host text and port.
 */
#pragma once

#include <string>

#include "engine/types/fields.h"

namespace glitzway::core {

struct ServerAddress {
    std::string ip;
    int port = 0;

    void Describe(engine::Fields& fields) {
        fields("ip", ip);
        fields("port", port);
    }

    // "host" and 80 give "host:80"; an untouched record gives ":0".
    std::string ToString() const { return ip + ":" + std::to_string(port); }
    // Compares the text as written, so two spellings of one host are unequal.
    bool operator==(const ServerAddress&) const = default;
};

}  // namespace glitzway::core
