#pragma once

namespace glitzway::monetization {

/// How far the player has come, for the "userLevel" of analytics events. While nothing is bound to it, that is 0.
class IPlayerLevel {
public:
    virtual ~IPlayerLevel() = default;

    virtual int IndexOfLastLevelFinish() const = 0;
};

}  // namespace glitzway::monetization
