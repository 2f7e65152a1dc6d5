#pragma once

#include <string>
#include <vector>

#include "data/database/table_rows.h"
#include "data/models/config_model.h"

namespace glitzway::data {

/// Names the class that serves a service.
struct BindingData {
    std::string Bind;
    std::string To;
    /// Any of "ToSingleton", "CrossContext" and "Weak".
    std::vector<std::string> Options;

    void Describe(engine::Fields& fields);
    std::string ToString() const;
};

struct KESHConfigData : ConfigRow<KESHConfigData> {
    static constexpr std::string_view GetTableName() { return "kesh_config"; }

    std::string id;
    std::vector<BindingData> bindings;

    void Describe(engine::Fields& fields);
    std::string ToLogString() const;
};

/// Which providers of the optional services are live: that is decided by data, not by code.
class KESHConfigModel : public ConfigModel<KESHConfigData> {
public:
    /// Those of the row "Bindings", in the order in which they are made. None without that row.
    std::vector<BindingData> GetBindings() const;
};

}  // namespace glitzway::data
