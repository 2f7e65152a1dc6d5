#pragma once

#include <string_view>
#include <vector>

#include "content/database/source_row.h"
#include "data/records/asset_data.h"
#include "data/records/game_element_data.h"
#include "data/records/generic_property_data.h"

namespace glitzway::content {

class Build;

/// Checks what one row refers to, once every table has been read. A mistake is reported at the line where the name is
/// written, and the checks go on. An empty name refers to nothing, and passes.
class RowCheck {
public:
    RowCheck(Build& build, const SourceTables& tables, const SourceRow& row)
        : _build(build), _tables(tables), _row(row) {}

    void That(bool condition, std::string_view message) const;

    void Id(std::string_view table, std::string_view id) const;
    void Ids(std::string_view table, const std::vector<std::string>& ids) const;
    void Template(std::string_view name) const;
    /// Whether the template is there, for a check that says in its own words what it is for.
    bool HasTemplate(std::string_view name) const { return HasSource("templates", name, ".yaml"); }
    void Sprite(std::string_view name) const;
    void Sound(std::string_view name) const;
    void Model(std::string_view name) const;

    /// The sprites and templates among them must exist.
    void Assets(const data::Assets& assets) const;
    /// The same, and each value must be of its property's type.
    void Properties(const data::Properties& properties) const;
    /// The items among them must be in the catalogue.
    void Elements(const data::GameElements& elements) const;

    /// Every row of a table, for checks that compare rows.
    template <data::IConfigData T>
    std::vector<T> rows() const {
        std::vector<T> records;
        for (const SourceRow& row : RowsOf(T::GetTableName())) records.push_back(std::any_cast<const T&>(row.record));
        return records;
    }

private:
    const std::vector<SourceRow>& RowsOf(std::string_view table) const;
    void Exists(bool exists, std::string_view kind, std::string_view name) const;
    bool HasSource(std::string_view folder, std::string_view name, std::string_view extension) const;
    void Report(const engine::Json* where, std::string_view message) const;

    Build& _build;
    const SourceTables& _tables;
    const SourceRow& _row;
};

}  // namespace glitzway::content
