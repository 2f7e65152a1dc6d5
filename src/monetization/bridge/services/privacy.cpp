/*
 * Answers who the player is, by age and audience, and what the player has agreed to. On Android
 * the questions and changes go to the SDK's Java objects, and text answers are turned into
 * enumerators here. The editor and the iPhone use templates whose answers are set at compile time
 * and which ignore changes.
 */
#include "monetization/bridge/services/privacy.h"

#include "monetization/bridge/platforms/back_ends.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {
namespace {

using namespace engine;
using enum OVRAAudienceMode;

// Spelled as the Java side's `toString` gives them. `NON_CHILDREN` has no row because it is the
// result when no row matches.
constexpr std::pair<std::string_view, OVRAAudienceMode> kAudienceModes[] = {
    {"children", CHILDREN},
    {"mixed", MIXED_UNKNOWN},
    {"mixed-children", MIXED_CHILDREN},
    {"mixed-non-children", MIXED_NON_CHILDREN},
};

class AndroidOvraAudience : public AndroidBackEnd<IOvraAudience> {
public:
    AndroidOvraAudience() : AndroidBackEnd("getAudience") {}

    void SetBirthYear(int birthYear) override { java.Send("setBirthYear", birthYear); }
    int GetAge() override { return java.Ask(-1, "getAge"); }

    OVRAAudienceMode GetAudienceMode() override {
        const JavaObject answer = java.Ask(JavaObject(), "getAudienceMode");
        // The mode arrives as a Java object and is compared by its text. A null object must not be
        // called, so it becomes an empty optional, which equals none of the names.
        const JavaText text = answer ? answer.Call<JavaText>("toString") : std::nullopt;
        for (auto [name, mode] : kAudienceModes) {
            // The whole text has to match, so "mixed-children" is not taken for "mixed" although
            // that row comes first.
            if (text == name) return mode;
        }
        // Reached for a missing answer as well as for an unlisted text, so a new mode needs a row
        // in the table to be recognised.
        return NON_CHILDREN;
    }
};

// Setting a birth year changes neither answer. The editor reports age 0 with `CHILDREN`, the
// iPhone 19 with `MIXED_UNKNOWN`.
template <int Age, OVRAAudienceMode Mode>
class FixedAudience : public IOvraAudience {
    void SetBirthYear(int) override {}
    int GetAge() override { return Age; }
    OVRAAudienceMode GetAudienceMode() override { return Mode; }
};

using EngineOvraAudience = FixedAudience<0, CHILDREN>;
using IphoneOvraAudience = FixedAudience<19, MIXED_UNKNOWN>;

class AndroidOvraConsent : public AndroidBackEnd<IOvraConsent> {
public:
    AndroidOvraConsent() : AndroidBackEnd("getConsentInstructor") {}

    ConsentType GetConsent() override { return OvraUtils::StringToConsentType(java.Ask(JavaText(), "getConsentStr")); }
    // The enumerator's name itself is sent, so renaming a `ConsentType` value changes what Java
    // receives.
    void SetConsent(ConsentType consent) override { java.Send("setConsent", EnumName(consent)); }
    void ForgetUser() override { java.Send("forgetUser"); }
    void ShowPrivacySettings() override { java.Send("showPrivacySettings"); }
};

// `SetConsent` has no effect on later answers. With `PA` the editor offers the privacy option,
// while `UNKNOWN` on the iPhone hides it.
template <ConsentType Consent>
class FixedConsent : public IOvraConsent {
    ConsentType GetConsent() override { return Consent; }
    void SetConsent(ConsentType) override {}
    void ForgetUser() override {}
    void ShowPrivacySettings() override {}
};

using EngineOvraConsent = FixedConsent<ConsentType::PA>;
using IphoneOvraConsent = FixedConsent<ConsentType::UNKNOWN>;

}  // namespace

// Works on every platform through the virtual `GetConsent`, which is read once so that both
// comparisons see the same value. Any type other than these two, `UNKNOWN` included, gives false.
bool IOvraConsent::ShouldShowPrivacyPolicyOption() {
    const ConsentType consent = GetConsent();
    return consent == ConsentType::PA || consent == ConsentType::NPA;
}

std::unique_ptr<IOvraService> CreateOvraAudience() {
    return CreateBackEnd<AndroidOvraAudience, EngineOvraAudience, IphoneOvraAudience>("OvraAudience");
}

std::unique_ptr<IOvraService> CreateOvraConsent() {
    return CreateBackEnd<AndroidOvraConsent, EngineOvraConsent, IphoneOvraConsent>("OvraConsent");
}

}  // namespace glitzway::monetization
