#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/services/service.h"

namespace glitzway::social {

/// Matchmaking, and messages between the players of a match. The game plays no such matches.
class IRealtimeMultiplayerService : public virtual core::IService {
public:
    virtual void Init() = 0;
    virtual void ShowMatchmakerWithMinMaxPlayers(int minPlayers, int maxPlayers) = 0;
    virtual void StartQuickMatch(int minPlayers, int maxPlayers) = 0;
    virtual std::string SendRawMessageToAllPeers(std::span<const std::uint8_t> bytes, bool reliably) = 0;
    virtual void DisconnectFromMatch() = 0;
    virtual bool IsMaster() = 0;
};

/// Makes no match, which leaves the player its own master.
class NullRealtimeService : public core::MonoService, public IRealtimeMultiplayerService {
public:
    void Init() override {}
    void ShowMatchmakerWithMinMaxPlayers(int, int) override {}
    void StartQuickMatch(int, int) override {}
    std::string SendRawMessageToAllPeers(std::span<const std::uint8_t>, bool) override { return {}; }
    void DisconnectFromMatch() override {}
    bool IsMaster() override { return true; }
};

/// Kept for the turn-based matches that the framework reserves beside the realtime ones. It holds nothing yet.
class TurnedBasedMatchManager {};

}  // namespace glitzway::social
