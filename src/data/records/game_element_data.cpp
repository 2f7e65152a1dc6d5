/*
 * Builds, compares and adds up typed amounts, singly and in lists. Two amounts are the same thing
 * when type and key agree; the value plays no part. The operators check their operand and leave
 * the left side untouched on refusal, whereas the list functions apply whatever they are given.
 * Every addition goes through SaturatingSum.
 */
#include "data/records/game_element_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/records/lookup.h"
#include "engine/base/log.h"

namespace glitzway::data {
namespace {

// Guards both operators. Only the type and the sign of the right side are checked; differing keys
// pass, and the left side's key is kept.
bool CanCombine(const GameElementData& left, const GameElementData& right) {
    if (left.type != right.type) {
        engine::LogError("Tried to modify GameElementData of different types.");
        return false;
    }
    if (right.value < 0) engine::LogError("Value cannot be negative");
    return right.value >= 0;
}

}  // namespace

void DescribeEnum(engine::EnumNames<GameElementType>& names) {
    names.InOrder({"Currency", "Item", "State"});
}

void DescribeEnum(engine::EnumNames<CurrenciesType>& names) {
    // These spellings become keys: a Key made from CurrenciesType::hard holds "hard", so changing
    // a name here changes which amounts match.
    names.InOrder({"energy", "hard", "soft"});
}

GameElementData GameElementData::CreateCurrency(Key key, int value) {
    return {GameElementType::Currency, std::move(key.name), value};
}

GameElementData GameElementData::CreateItem(Key key, int value) {
    return {GameElementType::Item, std::move(key.name), value};
}

GameElementData GameElementData::CreateState(Key key, int value) {
    return {GameElementType::State, std::move(key.name), value};
}

void GameElementData::Describe(engine::Fields& fields) {
    fields("type", type);
    fields("key", key);
    fields("value", value);
}

std::string GameElementData::ToString() const {
    return fmt::format("[GameElementData: Type={}, Key={}, Value = {}]", type, key, value);
}

GameElementData& GameElementData::operator+=(const GameElementData& right) {
    if (CanCombine(*this, right)) value = SaturatingSum(value, right.value);
    return *this;
}

GameElementData& GameElementData::operator-=(const GameElementData& right) {
    if (!CanCombine(*this, right)) return *this;
    // The right side is known not to be negative here, so the subtraction below can neither
    // overflow nor end under zero. Taking 5 from 5 is allowed and leaves 0.
    if (value < right.value) {
        engine::LogError("Not enough {} of type {}", key, type);
    } else {
        value -= right.value;
    }
    return *this;
}

int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two ints cannot overflow, and only then cut to the int
    // range: 2147483647 + 1 stays 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

namespace GameElementListExtensions {

void Increase(GameElements& list, const GameElementData& amount) {
    // The identity projection compares whole elements, which means by type and key through their
    // operator==.
    GameElementData* held = FindBy(list, std::identity(), amount);
    engine::LogInfo("<color=yellow>GameElementListExtensions{}</color> {}", held ? "" : " - first", amount.value);
    if (held) {
        held->value = SaturatingSum(held->value, amount.value);
    } else {
        list.push_back(amount);
    }
}

void Set(GameElements& list, const GameElementData& amount) {
    if (GameElementData* held = FindBy(list, std::identity(), amount)) {
        held->value = amount.value;
    } else {
        list.push_back(amount);
    }
}

int GetIndex(const GameElements& list, const GameElementData& gameElementData) {
    // The type of the element is ignored, so an item can find a currency that has the same key and
    // stands earlier in the list.
    return GetIndex(list, gameElementData.key);
}

int GetIndex(const GameElements& list, std::string_view key) {
    return IndexBy(list, &GameElementData::key, key);
}

}  // namespace GameElementListExtensions

}  // namespace glitzway::data
