#pragma once

#include "monetization/bridge/ovra_service.h"

// Features of the SDK whose packages this game is built without. Their getters answer nothing.
namespace glitzway::monetization {

class IOvraBanners : public IOvraService {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsActive() = 0;
    virtual bool IsAlignedToTop() = 0;
    virtual float GetAdHeight() = 0;
};

class IOvraShare : public IOvraService {
public:
    virtual void ShareAppLink() = 0;
};

/// Which side wins when the values kept across devices have changed.
enum class CDPResponse { LOCAL, REMOTE, INTERNAL_OVRA };

class IOvraCrossDevicePersistency : public IOvraService {
public:
    virtual void OnStoreChangeResponse(CDPResponse response) = 0;
};

class IOvraGameLevelData : public IOvraService {};
class IOvraSplash : public IOvraService {};
class IOvraSingular : public IOvraService {};

}  // namespace glitzway::monetization
