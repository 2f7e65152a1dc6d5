#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "data/database/i_game_db.h"
#include "engine/base/application.h"
#include "engine/base/log.h"

namespace glitzway::data {

/// A model's save with no `UnitOfWork` open: a player action whose rows a kill could leave half written.
struct SaveOutsideWork : std::logic_error {
    using std::logic_error::logic_error;
};

/// Throws `SaveOutsideWork` where strict checks are on (`engine::Application::strictChecks`), the game is playing (the
/// engine called it) and no unit of work is open; a player's game saves on. Every save a model makes comes here
/// first. What writes without a model, as the installer, the sync download and the preferences do, does not; nor
/// does a test that sets up its saves between steps.
inline void RequireWork(const IGameDB& database, std::string_view model) {
    if (database.InWork() || !engine::Application::strictChecks() || !engine::CallbackScope::inCallback()) return;
    throw SaveOutsideWork(fmt::format("{} saved outside a unit of work", model));
}

}  // namespace glitzway::data
