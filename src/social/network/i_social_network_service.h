#pragma once

#include "engine/base/object.h"

namespace glitzway::social {

/// The player's account with the social network, through which friends and their pictures come.
class ISocialNetworkService {
public:
    virtual ~ISocialNetworkService() = default;

    virtual bool IsLoggedIn() = 0;
};

/// No social network: nobody is ever logged in.
class NullSocialNetworkService : public engine::Object, public ISocialNetworkService {
public:
    bool IsLoggedIn() override { return false; }
};

}  // namespace glitzway::social
