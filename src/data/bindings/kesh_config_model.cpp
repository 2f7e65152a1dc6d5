/*
 * Maps the binding rows to their named data fields, formats them for the log and reads the binding
 * list out of one row.
 */
#include "data/bindings/kesh_config_model.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

void BindingData::Describe(engine::Fields& fields) {
    fields("Bind", Bind);
    fields("To", To);
    fields("Options", Options);
}

std::string BindingData::ToString() const {
    // Doubled braces print as single ones, as in `{ Bind:A, To:B, Options:Weak,CrossContext }`.
    return fmt::format("{{ Bind:{}, To:{}, Options:{} }}", Bind, To, fmt::join(Options, ","));
}

void KESHConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("bindings", bindings);
}

std::string KESHConfigData::ToLogString() const {
    return "KeshConfigData: Bindings:" + util::ICollectionExtensions::ArrayString(bindings);
}

std::vector<BindingData> KESHConfigModel::GetBindings() const {
    const KESHConfigData* row = FindRow("Bindings");
    // Answers a copy, so a caller may change the list without touching the row.
    return row ? row->bindings : std::vector<BindingData>();
}

}  // namespace glitzway::data
