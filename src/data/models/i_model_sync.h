#pragma once

namespace glitzway::data {

/// What the models ask of the synchronisation with the server. While nothing is bound to it, they do without.
class IModelSync {
public:
    virtual ~IModelSync() = default;

    /// Uploads the player's changed rows.
    virtual void SyncData() = 0;
    /// The answer comes back through `ServerTime::Set`.
    virtual void GetServerTime() = 0;
};

}  // namespace glitzway::data
