#pragma once

#include <optional>
#include <string_view>

#include "engine/base/log.h"
#include "engine/types/json.h"
#include "server/connection/request_result.h"

namespace glitzway::server {

/// The record that a request was answered with. None when the request failed or the answer is malformed.
template <class Answer>
std::optional<Answer> ReadAnswer(RequestResult result, std::string_view response) {
    if (result != RequestResult::Ok) return std::nullopt;
    try {
        return engine::FromJsonText<std::optional<Answer>>(response);
    } catch (const engine::JsonError& error) {
        engine::LogWarning("The server's answer is malformed: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace glitzway::server
