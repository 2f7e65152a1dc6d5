#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace glitzway::data {

/// Holds the player's file to the seed's shape: every table of the seed, with each of its columns, of the same type
/// and key. A table that falls short is made again from the seed's definition in one transaction, keeping the
/// player's rows (for a configuration table, the seed's), so a stop at any moment leaves the old table or the new.
class SchemaCheck {
public:
    /// A table whose rows cannot be carried over, such as one that lacks its key.
    struct Unrepairable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    SchemaCheck(std::filesystem::path live, std::filesystem::path seed, int busyTimeoutMs);

    /// Answers the tables it rebuilt. Throws `Unrepairable`, or SQLite's own failure, with the file left as it was.
    std::vector<std::string> Repair() const;

private:
    std::filesystem::path _live;
    std::filesystem::path _seed;
    int _busyTimeoutMs;
};

}  // namespace glitzway::data
