/*
 * Issues the slot and generation pairs by which handles learn of an object's death without
 * touching its memory, and makes short type names. `Begin` stamps a handle with the generation of
 * a free slot; `End` raises that generation, so every handle to the old object stops matching at
 * once, and frees the slot for reuse. The tables are shared and unlocked.
 */
#include "engine/base/object.h"

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <cxxabi.h>

namespace glitzway::engine {
namespace {

/// Slot 0 is never handed out, and its generation matches no handle.
constexpr std::uint32_t kReservedSlotGeneration = 1;

struct SlotTable {
    std::vector<std::uint32_t> generations{kReservedSlotGeneration};
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable& table = *new SlotTable;  // Never freed: objects may still die while the process exits.
    return table;
}

std::string Demangle(const std::type_info& type) {
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     &std::free);
    return name ? name.get() : type.name();
}

}  // namespace

// Lets a default handle be tested before the table exists: its generation 0 meets the reserved 1
// and reads as dead.
constinit const std::uint32_t* Lifetime::s_generations = &kReservedSlotGeneration;

Lifetime Lifetime::Begin() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(0);
        // Growth may move the array that `alive` reads through this pointer, so it must be
        // refreshed after each `push_back`.
        s_generations = table.generations.data();
    }
    Lifetime lifetime;
    lifetime._slot = table.free.back();
    lifetime._generation = table.generations[lifetime._slot];
    table.free.pop_back();
    return lifetime;
}

void Lifetime::End() const {
    // The destructor calls this again after `Expire`. Without the check the slot would be listed
    // as free twice and given to two objects.
    if (!alive()) return;
    ++Slots().generations[_slot];
    Slots().free.push_back(_slot);
}

const std::string& ShortTypeName(const std::type_info& type) {
    static auto& names = *new std::unordered_map<std::type_index, std::string>;
    auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        std::string name = Demangle(type);
        // Template arguments go first, as they may hold scopes of their own: "a::Box<b::Coin>*"
        // gives "Box".
        name = name.substr(0, name.find_first_of("<*"));
        std::size_t scope = name.rfind("::");
        entry->second = scope == std::string::npos ? name : name.substr(scope + 2);
    }
    return entry->second;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw EmptyRefError("use of an empty reference to " + ShortTypeName(pointerType));
}

}  // namespace glitzway::engine
