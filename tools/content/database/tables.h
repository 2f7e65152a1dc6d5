#pragma once

#include <functional>
#include <map>
#include <string>

#include "content/database/row_check.h"

namespace glitzway::content {

/// The record type of each configuration table: how its rows are written in the content, and what must hold of them.
class Tables {
public:
    template <class T>
    using Check = std::function<void(const T& row, RowCheck& check)>;

    struct Table {
        std::function<SourceRow(const Source& source, const engine::Json& node)> read;
        std::function<void(const SourceRow& row, RowCheck& check)> check;
    };

    /// A row is written as the record's own fields.
    template <data::IConfigData T>
    void Add(Check<T> check = {}) {
        auto readFields = [](const engine::Json& node) {
            T record;
            engine::ReadContent(node, record);
            return record;
        };
        AddFrom<T>(readFields, std::move(check));
    }

    /// A row is written in a form of its own. `read` throws `engine::ContentError` at the node that is wrong.
    template <data::IConfigData T>
    void AddFrom(std::function<T(const engine::Json& node)> read, Check<T> check = {}) {
        Table& table = _tables[std::string(T::GetTableName())];
        table.read = [read](const Source& source, const engine::Json& node) {
            const T record = read(node);
            return SourceRow{{record.GetId(), engine::ToJsonText(record)}, record, source, &node};
        };
        table.check = [check](const SourceRow& row, RowCheck& rowCheck) {
            if (check) check(std::any_cast<const T&>(row.record), rowCheck);
        };
    }

    /// Null for a table that nobody has added.
    const Table* Find(const std::string& name) const {
        const auto found = _tables.find(name);
        return found == _tables.end() ? nullptr : &found->second;
    }

    /// Reads a new player's row of one state, written as {id: the state's name, data: the record's own fields}, into
    /// the text that the state row holds.
    using StateReader = std::function<std::string(const engine::Json& node)>;

    /// A state whose row a new player finds filled in, rather than blank.
    template <class T>
    void AddState() {
        _states[std::string(T::GetStateName())] = [](const engine::Json& node) {
            StateRow<T> row;
            engine::ReadContent(node, row);
            return engine::ToJsonText(row.data);
        };
    }

    /// Null for a state that nobody has added.
    const StateReader* FindState(const std::string& name) const {
        const auto found = _states.find(name);
        return found == _states.end() ? nullptr : &found->second;
    }

private:
    template <class T>
    struct StateRow {
        void Describe(engine::Fields& fields) {
            fields("id", id);
            fields("data", data);
        }
        std::string id;
        T data;
    };

    std::map<std::string, Table> _tables;
    std::map<std::string, StateReader> _states;
};

}  // namespace glitzway::content
