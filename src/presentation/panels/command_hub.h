#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

namespace glitzway::presentation {

namespace DictionaryExtensions {

/// Takes an entry out of a map. A missing one gives a default value.
template <class Map, class Key>
typename Map::mapped_type Pick(Map& dictionary, const Key& key) {
    auto entry = dictionary.extract(key);
    return entry ? std::move(entry.mapped()) : typename Map::mapped_type();
}

}  // namespace DictionaryExtensions

/// Named arguments.
using HubCommand = std::map<std::string, std::any>;

/// Holds commands for receivers that do not exist yet.
class CommandHub {
public:
    void AddCommand(const std::string& receiver, HubCommand command) {
        _commands[receiver].push_back(std::move(command));
    }
    /// Hands them over, once.
    std::vector<HubCommand> GetCommands(const std::string& receiver) {
        return DictionaryExtensions::Pick(_commands, receiver);
    }

private:
    std::map<std::string, std::vector<HubCommand>> _commands;
};

}  // namespace glitzway::presentation
