#pragma once

#include <string>

#include "data/models/config_model.h"

namespace glitzway::data {

/// A table of settings, of which only the first row counts.
template <IConfigData TConfigData>
class SingleRowConfigModel : public ConfigModel<TConfigData> {
public:
    /// An empty table gives the record's defaults. A reload replaces the row, so do not keep the reference.
    const TConfigData& row() const { return this->_configs.empty() ? _defaults : this->_configs.front(); }
    std::string GetDefaultId() const { return row().GetId(); }

private:
    TConfigData _defaults;
};

}  // namespace glitzway::data
