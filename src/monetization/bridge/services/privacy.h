#pragma once

#include "engine/types/enum_names.h"
#include "monetization/bridge/ovra_service.h"

namespace glitzway::monetization {

enum class OVRAAudienceMode { NON_CHILDREN, CHILDREN, MIXED_NON_CHILDREN, MIXED_CHILDREN, MIXED_UNKNOWN };

inline void DescribeEnum(engine::EnumNames<OVRAAudienceMode>& names) {
    names.InOrder({"NON_CHILDREN", "CHILDREN", "MIXED_NON_CHILDREN", "MIXED_CHILDREN", "MIXED_UNKNOWN"});
}

/// How old the player is, which decides what adverts may be shown.
class IOvraAudience : public IOvraService {
public:
    virtual void SetBirthYear(int birthYear) = 0;
    /// -1 when it is not known.
    virtual int GetAge() = 0;
    virtual OVRAAudienceMode GetAudienceMode() = 0;
};

/// Personalised adverts, non-personalised ones, under age, or not asked because no law requires it.
enum class ConsentType { PA, NPA, UA, NE, UNKNOWN };

inline void DescribeEnum(engine::EnumNames<ConsentType>& names) {
    names.InOrder({"PA", "NPA", "UA", "NE", "UNKNOWN"});
}

/// The player's consent to advertising.
class IOvraConsent : public IOvraService {
public:
    virtual ConsentType GetConsent() = 0;
    virtual void SetConsent(ConsentType consent) = 0;
    virtual void ForgetUser() = 0;
    /// Whether the player made a choice that `ShowPrivacySettings` can change.
    bool ShouldShowPrivacyPolicyOption();
    virtual void ShowPrivacySettings() = 0;
};

std::unique_ptr<IOvraService> CreateOvraAudience();
std::unique_ptr<IOvraService> CreateOvraConsent();

}  // namespace glitzway::monetization
