#pragma once

#include <memory>
#include <string>

#include "core/views/game_command.h"
#include "data/catalog/item_config_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/profile/relationship_state_model.h"
#include "data/profile/social_state_model.h"
#include "engine/injection/injector.h"
#include "server/connection/connection_handler.h"
#include "server/sync/model_sync_signals.h"

namespace glitzway::core {
class IRoutineRunner;
}
namespace glitzway::data {
class GeneralParameterConfigModel;
class IGameDB;
}  // namespace glitzway::data
namespace glitzway::server {
class ModelSyncService;
}

namespace glitzway::social {

struct SocialSyncStartedSignal : engine::Signal<> {};
/// The login is tied to this player, now or from before. A player switch sends no such signal.
struct SocialSyncCompletedSignal : engine::Signal<> {};
/// The player's own login was already tied to this player.
struct SocialNetworkServerVerificationCompleteSignal : engine::Signal<data::SocialNetwork> {};

/// The refresh of friends and of their scores.
class ISocialSync {
public:
    virtual ~ISocialSync() = default;
    /// At most once an interval for each level, unless the cool-down is off.
    virtual void RefreshRelationsScores(const std::string& levelConfigId) = 0;
    /// Asks the server to rebuild the friend list, which comes with the next download.
    virtual void RefreshRelationships() = 0;
};

/// Ties a login on a social network or a games service to the player's account on the game server, and moves the
/// device to the server's player when it names another.
class SocialSync : public engine::Injectable, public ISocialSync {
public:
    void Inject(engine::Injector& inject) override;
    void PostConstruct() override { Init(); }
    void Init();

    void ConnectToNetwork(server::SocialConnectData data);
    void SwitchUser(const std::string& playerId);
    void RefreshRelationsScores(const std::string& levelConfigId) override;
    void RefreshRelationships() override;

    /// The id that a login of that network is reported with, in place of its own: "0" for none.
    const std::string& OverrideFor(data::SocialNetwork network) const;
    /// A login handed to `ConnectToNetwork` waits for the sync or the server's answer. It stops waiting just before
    /// its own signals go out, so their listeners see it settled.
    bool IsConnecting() const { return _connecting > 0; }

private:
    engine::Coroutine ConnectToNetworkCoro(server::SocialConnectData data);
    void HandleConnectToNetworkResponse(const server::SocialConnectData& data, server::RequestResult result,
                                        const std::string& response);
    void HandleGetRelationshipsScoresResponse(const std::string& levelConfigId, server::RequestResult result,
                                              const std::string& response);
    bool IsScoreRefreshDue(const std::string& levelConfigId) const;

    engine::Injected<data::SocialStateModel> _socialStateModel;
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::InventoryStateModel> _inventoryStateModel;
    engine::Injected<data::RelationshipScoreStateModel> _relationshipScoreStateModel;
    engine::Injected<data::IGameDB> _gameDB;
    engine::Injected<server::ModelSyncService> _modelSyncService;
    engine::Injected<data::GeneralParameterConfigModel> _parameters;
    engine::Injected<core::IRoutineRunner> _routineRunner;
    engine::Injected<data::SyncStatesSignal> _syncStatesSignal;
    engine::Injected<data::SyncSharedStateSignal> _syncSharedStateSignal;
    engine::Injected<SocialSyncStartedSignal> _socialSyncStartedSignal;
    engine::Injected<SocialSyncCompletedSignal> _socialSyncCompletedSignal;
    engine::Injected<SocialNetworkServerVerificationCompleteSignal> _verificationCompleteSignal;
    engine::Injected<data::RelationshipsScoresUpdateSignal> _relationshipsScoresUpdateSignal;
    /// The choices offered when a login belongs to another player. Nothing in this build raises them.
    engine::Injected<server::ConnectionAllowUserToStartNewGameSignal> _allowUserToStartNewGameSignal;
    engine::Injected<server::ConnectionAllowUserToSwitchUserSignal> _allowUserToSwitchUserSignal;

    server::ConnectionHandler _connectionHandler;
    std::string _facebookOverride = "0";
    std::string _gameCenterOverride = "0";
    std::string _playServicesOverride = "0";
    int _connecting = 0;
};

/// Would tell the player that the network is connected. The login's own screens already say so.
class HandleSocialServerVerificationCompleteCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override {}

    /// The name that the player reads.
    static std::string GetSocialNetworkName(data::SocialNetwork network);

private:
    data::SocialNetwork _network = data::SocialNetwork::NoNetwork;
};

}  // namespace glitzway::social
