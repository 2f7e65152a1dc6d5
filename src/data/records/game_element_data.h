#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/key.h"
#include "engine/types/fields.h"

namespace glitzway::data {

enum class GameElementType { Currency, Item, State };
void DescribeEnum(engine::EnumNames<GameElementType>& names);

/// The currencies that the framework itself knows. The game's own are `CurrencyKey`'s, which are different keys.
enum class CurrenciesType { energy, hard, soft };
void DescribeEnum(engine::EnumNames<CurrenciesType>& names);

/// An amount of a currency, an item or a progress counter: a balance, a price, a prize or a requirement.
struct GameElementData {
    static GameElementData CreateCurrency(Key key, int value);
    static GameElementData CreateItem(Key key, int value);
    static GameElementData CreateState(Key key, int value);

    void Describe(engine::Fields& fields);
    std::string ToString() const;

    /// The same thing, whatever the amounts.
    bool operator==(const GameElementData& other) const { return type == other.type && key == other.key; }
    /// Both refuse, with an error in the log, another type or a negative amount; subtraction also refuses to overdraw.
    GameElementData& operator+=(const GameElementData& right);
    GameElementData& operator-=(const GameElementData& right);

    GameElementType type = GameElementType::Currency;
    std::string key;
    int value = 0;
};

using GameElements = std::vector<GameElementData>;

/// Stops at the ends of the range, so that a huge total never turns into a debt.
int SaturatingSum(int a, int b);

namespace GameElementListExtensions {

/// Both work on the first element of the same type and key, and append a copy when there is none.
void Increase(GameElements& list, const GameElementData& amount);
void Set(GameElements& list, const GameElementData& amount);
/// By key alone; -1 when absent.
int GetIndex(const GameElements& list, const GameElementData& gameElementData);
int GetIndex(const GameElements& list, std::string_view key);

}  // namespace GameElementListExtensions

}  // namespace glitzway::data
