/*
 * Changes the player's stored identities and passes the picture's address on once a sync has
 * brought one. Every setter ends in `Save`, whose result is the answer.
 */
#include "data/profile/social_state_model.h"

#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::data {

// A flag saved under one key is not found under another, and then reads as false.
constexpr const char* kWaitingForLoginKey = "WaitingForSocialLogin";

void SocialStateModel::Inject(engine::Injector& inject) {
    StateModel::Inject(inject);
    inject(_socialImageReadySignal);
}

bool SocialStateModel::SetNetworkUserId(SocialNetwork network, std::string_view id) {
    switch (network) {
        case SocialNetwork::Facebook: return SetFacebookId(id);
        case SocialNetwork::GameCenter: return SetGameCenterId(id);
        case SocialNetwork::PlayServices: return SetGooglePlayId(id);
        default: return false;
    }
}

// The type is checked before anything is assigned, so a refused image leaves the stored one as it
// was.
bool SocialStateModel::SetProfileImage(const AssetData& image) {
    if (image.assetType != AssetType::Image) {
        engine::LogError("ProfileImage needs to be of type Image.");
        return false;
    }
    _data.profileImage = image;
    return Save();
}

bool SocialStateModel::WaitingForSocialLogin() const {
    return util::ZefoPlayerPrefs::GetValue(kWaitingForLoginKey, false);
}

void SocialStateModel::SetWaitingForSocialLogin(bool waiting) {
    util::ZefoPlayerPrefs::SetValue(kWaitingForLoginKey, waiting);
}

void SocialStateModel::PerformAfterSync() {
    if (HasProfileImage()) _socialImageReadySignal->Dispatch(_data.profileImage.value);
}

// The field holds a value afterwards even when the text is empty, so it does not go back to null
// this way.
bool SocialStateModel::Set(std::optional<std::string>& field, std::string_view value) {
    field = value;
    return Save();
}

}  // namespace glitzway::data
