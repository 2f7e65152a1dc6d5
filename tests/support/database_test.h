#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/database/game_db.h"
#include "data/database/seed.h"
#include "engine/injection/command_binder.h"
#include "support/engine_test.h"

namespace glitzway::tests {

/// The models on a real database, without the rest of the game. Add rows to `seed`, then `Boot`.
class DatabaseTest : public EngineTest {
protected:
    DatabaseTest();
    ~DatabaseTest() override;

    /// Starts a new engine, installs or upgrades the database from `seed` as it is now, and binds the data layer's
    /// models and signals. A second call is a restart on the same save.
    void Boot();

    /// The singleton of a class, which is bound now if nothing has bound it.
    template <class T>
    engine::Injected<T> Get() {
        if (!binder().IsBound<T>()) binder().Bind<T>().ToSingleton();
        return binder().GetInstance<T>();
    }
    engine::InjectionBinder& binder() { return *_binder; }
    engine::CommandBinder& commands() { return *_commands; }

    /// Runs a statement on the player's file, and answers the first column.
    std::vector<std::string> Sql(const std::string& statement) const;
    std::filesystem::path liveFile() const;
    std::filesystem::path seedFile() const;
    /// Keeps everyone else from reading or writing the player's file while the answer is held.
    std::unique_ptr<data::Connection> LockDatabase() const;

    data::Seed seed;
    data::DatabaseOptions options{.busyTimeoutMs = 0};
    std::unique_ptr<data::GameDB> database;

private:
    void BindModels();

    TempFolder _package;
    std::unique_ptr<engine::InjectionBinder> _binder;
    std::unique_ptr<engine::CommandBinder> _commands;
};

}  // namespace glitzway::tests
