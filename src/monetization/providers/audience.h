#pragma once

#include "engine/base/object.h"
#include "monetization/bridge/services/privacy.h"

namespace glitzway::monetization {

/// How old the player is, which decides what adverts may be shown.
class IAudience {
public:
    virtual ~IAudience() = default;

    virtual void SetBirthYear(int birthYear) = 0;
    /// -1 when it is not known.
    virtual int GetAge() = 0;
    virtual OVRAAudienceMode GetAudienceMode() = 0;
};

/// Asks the SDK. Without one, nothing is known.
class OvraAudienceProvider : public engine::Object, public IAudience {
public:
    void SetBirthYear(int birthYear) override;
    int GetAge() override;
    OVRAAudienceMode GetAudienceMode() override;
};

}  // namespace glitzway::monetization
