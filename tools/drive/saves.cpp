#include "drive/saves.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/database/connection.h"
#include "data/database/schema.h"
#include "engine/base/application.h"

namespace glitzway::drive {

namespace {

/// The game may be writing at the same moment.
constexpr int kBusyTimeoutMs = 2000;

}  // namespace

std::string QuerySaves(std::string_view statement) {
    data::Connection saves(engine::Application::dataFolder() / data::schema::kDatabaseFile,
                           data::Connection::Access::Read, kBusyTimeoutMs);
    return fmt::format("{}", fmt::join(saves.QueryColumn(std::string(statement)), ","));
}

}  // namespace glitzway::drive
