/*
 * Puts purchase reporting behind one interface with two implementations, one that passes the
 * report on and one that ignores it, so that callers need not ask which of them they hold.
 */
#pragma once

#include <string>

#include "engine/base/object.h"

namespace glitzway::monetization {

/// Attribution: which advertising brought the players who pay.
class IAppsFlyer {
public:
    virtual ~IAppsFlyer() = default;

    virtual void ReportPurchase(const std::string& price, const std::string& currency) = 0;
};

class OVraAppsFlyerProvider : public engine::Object, public IAppsFlyer {
public:
    void ReportPurchase(const std::string& price, const std::string& currency) override;
};

class NullOvraAppsFlyer : public engine::Object, public IAppsFlyer {
public:
    void ReportPurchase(const std::string&, const std::string&) override {}
};

}  // namespace glitzway::monetization
