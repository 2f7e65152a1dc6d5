#pragma once

#include "data/models/i_model_sync.h"

namespace glitzway::server {

/// What the game asks of the synchronisation with the server, beyond what the models do.
class ISyncService : public data::IModelSync {
public:
    /// The highest level that the player has reached on any device.
    virtual int GetMaxProgress() = 0;
    virtual void ReportMaxProgress(int maxProgress) = 0;
};

}  // namespace glitzway::server
