#pragma once

#include <string>

namespace glitzway::data {

/// Gives a row its `GetId`, which is its field `id`, as every "<x>_state" row has. The row declares `id` itself, so
/// that it can still be written field by field, `Row{.id = "…", …}`, which a field of a base would not allow.
template <class Row>
struct RowWithId {
    const std::string& GetId() const { return static_cast<const Row&>(*this).id; }
};

/// How the server sends the rows of a configuration table: as JSON text, or as that text in base64.
enum class RowFormat { Json, Blob };

/// Gives a row of a table "<x>_config" its `GetId` and `IsBlob`.
template <class Row, RowFormat format = RowFormat::Json>
struct ConfigRow : RowWithId<Row> {
    static constexpr bool IsBlob() { return format == RowFormat::Blob; }
};

}  // namespace glitzway::data
