#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/json_text.h"

namespace glitzway::data {
struct SyncUpdates;
}

/// The texts that the model sync exchanges with the server. An answer is read whole before any of it is used, and one
/// that is malformed anywhere throws `engine::JsonError`. A member that is null counts as absent.
namespace glitzway::server {

struct LoginAnswer {
    /// What it throws never quotes the answer.
    static LoginAnswer Parse(std::string_view response);
    /// The answer as a log may show it.
    static std::string WithoutToken(std::string_view response);

    std::int64_t playerId = 0;
    std::string token;
};

struct ServerRow {
    /// For a state row, the state's id.
    std::string table;
    std::string id;
    std::string data;
};
using ServerRows = std::vector<ServerRow>;

/// The answer to a download, an upload or a question for the time.
struct SyncAnswer {
    static SyncAnswer Parse(std::string_view response);

    std::optional<std::string> lastStateUpdate;
    std::optional<std::string> lastSharedStateUpdate;
    std::optional<std::string> createdDate;
    /// These two are sure to be dates.
    std::optional<std::string> lastConfigUpdate;
    std::optional<std::string> serverTime;
    std::optional<int> maxProgress;
    bool runFullSync = false;

    ServerRows gameData;
    ServerRows sharedData;
    ServerRows listStateData;
    /// Without the empty records.
    ServerRows playerData;
};

/// Leaves out a stored text that is no JSON.
std::string UploadBody(const data::SyncUpdates& updates);

/// A blob travels as the base64 of its JSON, under "data". These wrap and unwrap it, and leave any other row as it is.
engine::Json PreSend(const engine::Json& row, bool isBlob);
engine::Json PostReceive(const engine::Json& row);

/// "track_segment_config" is "TrackSegment" to the server. Throws `std::invalid_argument` for an empty name.
std::string AdjustTableToServerTableName(std::string_view tableName);

}  // namespace glitzway::server
