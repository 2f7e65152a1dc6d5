#pragma once

#include <string>

#include "data/database/table_rows.h"
#include "data/models/single_row_config_model.h"

namespace glitzway::runner {

/// The constants of reviving, scoring and falling.
struct CoreGameConfigData : data::ConfigRow<CoreGameConfigData> {
    static constexpr std::string_view GetTableName() { return "core_game_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    float chaseDuration = 0;
    /// 0 for no limit.
    int maxReviveCount = 0;
    int reviveCostMultiplier = 0;
    /// How long the revive offer stays open.
    float reviveDuration = 0;
    int pointsPerUnit = 0;
    float gravity = 0.25f;
};

/// The same constants again, which win over the others, with those of the HUD and the power-ups.
struct GameConfigData : CoreGameConfigData {
    static constexpr std::string_view GetTableName() { return "game_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    float uiShineDuration = 0;
    float uiShineRotationSpeed = 0;
    float uiProgressSpeed = 0;
    float uiPowerupDuration = 0;
    float uiCountDownStartScale = 0;
    float magnetRadius = 4;
    float magnetForce = 2;
    float bubbleBounceHeight = 0;
    float bubbleBounceDuration = 0;
    float bubbleCoinWaitTime = 0.1f;
    /// What the bouncy shoes add to a jump.
    float shoesJumpHeightModifier = 0.8f;
    float shoesJumpDurationModifier = 0.4f;
};

struct PlayerControllerConfigData : data::ConfigRow<PlayerControllerConfigData> {
    static constexpr std::string_view GetTableName() { return "player_controller_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    float jumpHeight = 1;
    float jumpDuration = 1;
    float speed = 0.02f;
    float slideSpeed = 0.05f;
    float rollDuration = 1;
    float fallSpeed = 0.15f;
};

class CoreGameConfigModel : public data::SingleRowConfigModel<CoreGameConfigData> {};
class GameConfigModel : public data::SingleRowConfigModel<GameConfigData> {};
class PlayerControllerConfigModel : public data::SingleRowConfigModel<PlayerControllerConfigData> {};

}  // namespace glitzway::runner
