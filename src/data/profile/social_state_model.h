#pragma once

#include "data/models/state_model.h"
#include "data/profile/social_state_data.h"

namespace glitzway::data {

/// The address of the player's picture, after the server has refreshed it.
struct SocialImageReadySignal : engine::Signal<std::string> {};

/// The player's identities. One that is not known reads as empty. Every change is saved at once.
class SocialStateModel : public StateModel<SocialStateData> {
public:
    void Inject(engine::Injector& inject) override;

    std::string GetPlayerId() const { return _data.playerId.value_or(""); }
    std::string GetPlayerName() const { return _data.playerName.value_or(""); }
    std::string GetFacebookId() const { return _data.facebookId.value_or(""); }
    std::string GetFacebookName() const { return _data.facebookName.value_or(""); }
    std::string GetGameCenterId() const { return _data.gameCenterId.value_or(""); }
    std::string GetGooglePlayId() const { return _data.googlePlayId.value_or(""); }
    std::string GetEmail() const { return _data.email.value_or(""); }
    std::string GetNetworkUserId(SocialNetwork network) const { return _data.GetNetworkUserId(network); }

    bool SetPlayerId(std::string_view id) { return Set(_data.playerId, id); }
    bool SetPlayerName(std::string_view name) { return Set(_data.playerName, name); }
    bool SetFacebookId(std::string_view id) { return Set(_data.facebookId, id); }
    bool SetFacebookName(std::string_view name) { return Set(_data.facebookName, name); }
    bool SetGameCenterId(std::string_view id) { return Set(_data.gameCenterId, id); }
    bool SetGooglePlayId(std::string_view id) { return Set(_data.googlePlayId, id); }
    bool SetEmail(std::string_view email) { return Set(_data.email, email); }
    bool SetNetworkUserId(SocialNetwork network, std::string_view id);

    bool HasProfileImage() const { return !_data.profileImage.value.empty(); }
    AssetData GetProfileImage() const { return _data.profileImage; }
    /// Refuses any type but `Image`.
    bool SetProfileImage(const AssetData& image);

    /// Kept in the preferences, so that it outlasts a login during which the game is closed.
    bool WaitingForSocialLogin() const;
    void SetWaitingForSocialLogin(bool waiting);

protected:
    void PerformAfterSync() override;

private:
    bool Set(std::optional<std::string>& field, std::string_view value);

    engine::Injected<SocialImageReadySignal> _socialImageReadySignal;
};

}  // namespace glitzway::data
