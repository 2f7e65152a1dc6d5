#pragma once

#include "data/models/state_model.h"
#include "data/records/generic_property_data.h"

namespace glitzway::data {

struct SettingsStateData {
    static constexpr std::string_view GetStateName() { return "settingsState"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    bool sound = true;
    bool music = true;
    bool vibration = true;
    bool noAds = false;
    std::optional<std::string> language;
    Properties properties;
};

/// The player's switches. Every change is saved at once, and answers whether that worked.
class SettingsStateModel : public StateModel<SettingsStateData> {
public:
    bool SoundOn() const { return _data.sound; }
    bool MusicOn() const { return _data.music; }
    bool VibrationOn() const { return _data.vibration; }
    bool ToggleSound() { return Toggle(_data.sound); }
    bool ToggleMusic() { return Toggle(_data.music); }
    bool ToogleVibration() { return Toggle(_data.vibration); }

    bool ShowingAds() const { return !_data.noAds; }
    bool SetNoAds(bool flag);

    const std::optional<std::string>& Language() const { return _data.language; }
    bool SetLanguage(std::string newLang);

    bool EligibleForPromotion();
    bool SetPromotionEligibility(bool isEligible);

    /// The store's transactions already granted, so that one the store delivers again is not granted twice. They
    /// are a property of the record, the latest last, and only the latest are kept: a store delivers again only
    /// what it has not been told is done.
    bool WasGranted(std::string_view transactionId) const;
    bool RecordGrant(std::string_view transactionId);

private:
    bool Toggle(bool& setting);
};

}  // namespace glitzway::data
