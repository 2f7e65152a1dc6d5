#pragma once

#include <string>

namespace glitzway::data {

/// How the server sends the rows of a configuration table: as JSON text, or as that text in base64.
enum class RowFormat { Json, Blob };

namespace detail {

/// The id of a row is its field `id`. The row declares that field itself, so that it can still be written field by
/// field, `Row{.id = "…", …}`, which a field of a base would not allow.
template <class Row>
struct RowWithId {
    const std::string& GetId() const { return static_cast<const Row&>(*this).id; }
};

}  // namespace detail

/// The base of a row of a table "<x>_config": it gives the row its `GetId` and `IsBlob`.
template <class Row, RowFormat format = RowFormat::Json>
struct ConfigRow : detail::RowWithId<Row> {
    static constexpr bool IsBlob() { return format == RowFormat::Blob; }
};

/// The base of a row of a table "<x>_state": it gives the row its `GetId`.
template <class Row>
struct SharedRow : detail::RowWithId<Row> {};

}  // namespace glitzway::data
