#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/types/json_text.h"
#include "monetization/analytics/delta_dna_manager_events.h"

namespace glitzway::monetization {

/// The "userScore" of purchases and abandoned runs; other events carry 0.
inline constexpr int kMarkedUserScore = 1;

/// How the catalogue's events are put together: the parameters that events share are added here and nowhere else,
/// and the products of a purchase or a reward are laid out here. An event goes to the analytics service and, with its
/// receipts hidden, to the log.
class DeltaDNAManagerEvents::Builder {
public:
    using Json = engine::Json;

    Builder(const DeltaDNAManagerEvents& catalogue, Text name);
    Builder(Builder&&) noexcept;
    ~Builder();

    Builder& Add(Text key, Json value);
    Builder& Placeholders(std::initializer_list<Text> keys);

    Builder& Coins();
    Builder& Statues();
    Builder& VersionAndCoins();
    Builder& UserLevel();
    Builder& User(int score = 0);
    Builder& PlaceholderUser();

    Builder& Runner(const MissionData& run);
    Builder& Objective(const MissionData& run);
    Builder& Briefing(const MissionData& run);
    Builder& Mission(const MissionData& run);
    Builder& Takings(const MissionData& run);
    Builder& CutShort(const MissionData& run, int userScore);
    Builder& DeathSegment(const MissionData& run);
    Builder& Multiplier(const MissionData& run);

    Builder& Transaction(Text productId, Json received, Json spent, Text name, Text type);
    Builder& Receipt(const RealMoneyData& paid);

    void Send(bool timed = false);

    // The products of a purchase or a reward. A spent or paired currency is named as the dashboards name it.
    static Json Products(const TransactionItemData& item);
    static Json Products(const VirtualCurrencyData& currency);
    static Json Products(const RealMoneyData& paid);
    static Json Spent(const VirtualCurrencyData& currency);
    /// The first of the two is listed as an item.
    static Json CurrencyPair(const VirtualCurrencyData& currency0, const VirtualCurrencyData& currency1);
    static Json Reward(Text name, Json products);
    static Json Entries(const std::vector<TransactionItemData>& items);
    static Json Entries(const std::vector<VirtualCurrencyData>& currencies);

private:
    Builder& AddSecret(Text key, Text value);

    const DeltaDNAManagerEvents& _catalogue;
    std::string _name;
    std::unique_ptr<Json> _parameters;
    std::vector<Text> _secretKeys;
};

}  // namespace glitzway::monetization
