/*
 * Turns the server's answers into typed values and rows, and stored rows into an upload body. An
 * answer passes through ParseObject and then the member readers, which share Find for lookups and
 * Malformed for errors. Rows leave as JSON text again, paired with their table and id, and
 * PostReceive unwraps blobs on the way. Incoming faults throw, whereas a stored row that does not
 * parse is logged and skipped so that the rest can still be uploaded.
 */
#include "server/sync/sync_messages.h"

#include <nlohmann/json.hpp>

#include "data/database/i_game_db.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/net/encoding.h"

namespace glitzway::server {
namespace {

using engine::Json;
using engine::JsonError;
using engine::JsonText;

// A row with more members than this is taken for a plain record, even if it has a text under
// "data".
constexpr std::size_t kMostBlobMembers = 3;
constexpr const char* kToken = "token";

[[noreturn]] void Malformed(std::string_view member, std::string_view expected) {
    throw JsonError(fmt::format("'{}' is not {}", member, expected));
}

std::optional<Json> TryParse(std::string_view text) {
    try {
        return engine::ParseJson(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Json ParseObject(std::string_view response) {
    std::optional<Json> answer = TryParse(response);
    // The parser's own message was dropped in TryParse, so this fixed text is what callers see,
    // with nothing of the answer in it.
    if (!answer || !answer->is_object()) throw JsonError("the answer is not a JSON object");
    return std::move(*answer);
}

// The result points into `object`, so it must not outlive it. Callers get null both for an absent
// member and for one that is null.
const Json* Find(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

std::optional<std::string> Text(const Json& object, const char* name) {
    const Json* member = Find(object, name);
    if (!member) return std::nullopt;
    if (member->is_string()) return member->get<std::string>();
    if (!member->is_number()) Malformed(name, "a text");
    // A number is accepted as its JSON text, so an id sent as 42 and one sent as "42" both read as
    // "42".
    return JsonText(*member);
}

template <class Number>
std::optional<Number> Integer(const Json& object, const char* name) {
    const std::optional<std::string> text = Text(object, name);
    if (!text) return std::nullopt;
    const std::optional<std::int64_t> number = engine::ParseInt64(*text);
    // The range is checked before the cast, which could otherwise change the value. With a 32-bit
    // int, a maxProgress of 3000000000 parses as 64 bits but is refused here.
    if (!number || !std::in_range<Number>(*number)) Malformed(name, "an integer");
    return static_cast<Number>(*number);
}

std::optional<std::string> Date(const Json& object, const char* name) {
    std::optional<std::string> text = Text(object, name);
    // Parsing serves as a check alone: the caller gets the server's text unchanged, not a
    // reformatted date.
    if (text && !engine::DateTime::Parse(*text)) Malformed(name, "a date");
    return text;
}

bool Flag(const Json& object, const char* name) {
    const Json* member = Find(object, name);
    if (member && !member->is_boolean()) Malformed(name, "a boolean");
    return member && member->get<bool>();
}

/// Calls `visit(key, value)` for each member of the object `name` that is not null.
template <class Visit>
void ForEachMember(const Json& answer, const char* name, Visit visit) {
    const Json* object = Find(answer, name);
    if (!object) return;
    if (!object->is_object()) Malformed(name, "an object");
    for (const auto& [key, value] : object->items()) {
        if (!value.is_null()) visit(key, value);
    }
}

enum class Blobs { Keep, Unwrap };

// Flattens an object of tables, each a list of rows, into one list. The id is read from the row as
// sent, before unwrapping, so a blob row must carry its id beside "data". A row with id 7 and a
// blob of {"a":1} gives the id "7" and the text {"a":1}.
ServerRows TableRows(const Json& answer, const char* name, Blobs blobs) {
    ServerRows found;
    ForEachMember(answer, name, [&](const std::string& table, const Json& rows) {
        if (!rows.is_array()) Malformed(table, "a list");
        for (const Json& row : rows) {
            const std::optional<std::string> id = Text(row, "id");
            if (!id) Malformed(table, "a list of rows with ids");
            found.push_back({table, *id, JsonText(blobs == Blobs::Unwrap ? PostReceive(row) : row)});
        }
    });
    return found;
}

ServerRows StateRows(const Json& answer) {
    ServerRows found;
    ForEachMember(answer, "playerData", [&](const std::string& stateId, const Json& value) {
        // Unwrapping comes first, so the checks below judge the record itself and not its wrapper.
        // A blob that holds {} is thus left out like a plain {}.
        const Json record = PostReceive(value);
        if (!record.is_object()) Malformed(stateId, "a record");
        if (!record.empty()) found.push_back({stateId, stateId, JsonText(record)});
    });
    return found;
}

std::optional<Json> ParseStoredRow(std::string_view table, std::string_view text) {
    std::optional<Json> row = TryParse(text);
    if (!row) engine::LogError("A row of {} is not JSON, and is not uploaded", table);
    return row;
}

}  // namespace

LoginAnswer LoginAnswer::Parse(std::string_view response) {
    const Json answer = ParseObject(response);
    const std::optional<std::int64_t> playerId = Integer<std::int64_t>(answer, "playerId");
    const std::optional<std::string> token = Text(answer, kToken);
    if (!playerId || !token) throw JsonError("the answer lacks the player's id or token");
    if (token->find_first_of("\r\n") != std::string::npos) Malformed(kToken, "one line");
    return {*playerId, *token};
}

std::string LoginAnswer::WithoutToken(std::string_view response) {
    std::optional<Json> answer = TryParse(response);
    // Text that is no JSON object is cut before the first "token", so {"playerId":5,"token":"ab
    // without its end becomes {"playerId":5," in the log. Without that word the whole text is
    // kept.
    if (!answer || !answer->is_object()) return std::string(response.substr(0, response.find(kToken)));
    if (answer->contains(kToken)) (*answer)[kToken] = "";
    return JsonText(*answer);
}

SyncAnswer SyncAnswer::Parse(std::string_view response) {
    const Json answer = ParseObject(response);
    SyncAnswer read;
    read.lastStateUpdate = Text(answer, "lastStateUpdate");
    read.lastSharedStateUpdate = Text(answer, "lastSharedStateUpdate");
    read.createdDate = Text(answer, "createdDate");
    read.lastConfigUpdate = Date(answer, "lastConfigUpdate");
    read.serverTime = Date(answer, "serverTime");
    read.maxProgress = Integer<int>(answer, "maxProgress");
    read.runFullSync = Flag(answer, "runFullSync");
    // Of the three table groups, gameData alone is unwrapped; the other two keep their rows as
    // sent. StateRows does its own unwrapping.
    read.gameData = TableRows(answer, "gameData", Blobs::Unwrap);
    read.sharedData = TableRows(answer, "sharedData", Blobs::Keep);
    read.listStateData = TableRows(answer, "listStateData", Blobs::Keep);
    read.playerData = StateRows(answer);
    return read;
}

std::string UploadBody(const data::SyncUpdates& updates) {
    // "playerData" is sent even when it is empty, whereas "listStateData" appears with its first
    // valid row, because indexing a missing member creates it and push_back turns null into a
    // list.
    Json body = {{"playerData", Json::object()}};
    for (const auto& [stateId, text] : updates.playerData) {
        if (const auto record = ParseStoredRow(stateId, text)) body["playerData"][stateId] = *record;
    }
    for (const auto& [table, texts] : updates.listStateData) {
        for (const std::string& text : texts) {
            if (const auto row = ParseStoredRow(table, text)) body["listStateData"][table].push_back(*row);
        }
    }
    return JsonText(body);
}

Json PreSend(const Json& row, bool isBlob) {
    // The wrapper holds "data" and nothing else, so the row's id is then found only inside the
    // encoded text.
    return isBlob ? Json{{"data", engine::ToBase64(JsonText(row))}} : row;
}

Json PostReceive(const Json& row) {
    // Find gives null for a row that is not an object, so such a row comes back unchanged and the
    // caller can reject it.
    const Json* data = Find(row, "data");
    if (!data || !data->is_string() || row.size() > kMostBlobMembers) return row;
    // A plain record may have a "data" of its own.
    const std::optional<Json> blob = TryParse(engine::FromBase64(data->get<std::string>()).value_or(""));
    return blob && blob->is_object() ? *blob : row;
}

std::string AdjustTableToServerTableName(std::string_view tableName) {
    const std::string bare = engine::ReplaceAll(engine::ReplaceAll(tableName, "_Config", ""), "_config", "");
    // A name that is nothing but the suffix, such as "_config", is empty by now and throws too.
    if (bare.empty()) throw std::invalid_argument("Error - empty or null input as table name");

    std::string name;
    for (char character : bare) {
        // A lowercase letter at the start or after an underscore is raised, and that underscore is
        // removed. "daily_bonus" becomes "DailyBonus", but "track_2d" becomes "Track_2d", since a
        // digit does not start a word and its underscore stays.
        const bool startsWord = character >= 'a' && character <= 'z' && (name.empty() || name.ends_with('_'));
        if (startsWord && !name.empty()) name.pop_back();
        name += startsWord ? static_cast<char>(character - 'a' + 'A') : character;
    }
    return name;
}

}  // namespace glitzway::server
