#pragma once
// Sheet loaders as tables: each sheet is a list of (header text, reader) rows walked once per data row.
// Headers are looked up once, before the row loop. A row whose key cell is empty is skipped; a row
// whose required number is not a number is skipped with a warning (the shipped sheets have none).

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Parse.h"
#include "game/state/GameGldBase.h"

// Where a reader is: the sheet, the row and the column found for its header (-1 when missing).
struct SheetCell {
    const GameGldBase& gld;
    int row;
    int col;
    const std::string& Text() const { return gld.Cell(row, col); }
};

template <class Row>
struct SheetColumn {
    // Looked up in row 0 once; null for readers that find their own cells.
    const char* header;
    // False when the row cannot be used; the reader has logged why.
    std::function<bool(Row&, const SheetCell&)> read;
    // The row is skipped, silently, when this column's cell is empty.
    bool needed = false;
};

// Splits at every comma; nothing is trimmed and empty items are kept ("" gives one empty item).
std::vector<std::string> SplitList(std::string_view text);

// Logs that a required cell is not a number; returns false so readers can `return RequiredFailed(...)`.
bool RequiredFailed(const SheetCell& at, std::string_view header);

// ---------------------------------------------------------------------------------------------------------
// Column builders

template <class Row>
SheetColumn<Row> TextCol(const char* header, std::string Row::*field) {
    return {header, [field](Row& r, const SheetCell& c) {
                r.*field = c.Text();
                return true;
            }};
}

template <class Row, class T>
SheetColumn<Row> IntCol(const char* header, T Row::*field) {
    return {header, [field](Row& r, const SheetCell& c) {
                r.*field = static_cast<T>(engine::ParseInt(c.Text()));
                return true;
            }};
}

template <class Row, class T>
SheetColumn<Row> RequiredIntCol(const char* header, T Row::*field) {
    return {header, [field, header](Row& r, const SheetCell& c) {
                int v = 0;
                if (!engine::TryParseInt(c.Text(), v)) return RequiredFailed(c, header);
                r.*field = static_cast<T>(v);
                return true;
            }};
}

template <class Row>
SheetColumn<Row> FloatCol(const char* header, float Row::*field) {
    return {header, [field](Row& r, const SheetCell& c) {
                r.*field = engine::ParseFloat(c.Text());
                return true;
            }};
}

template <class Row>
SheetColumn<Row> ListCol(const char* header, std::vector<std::string> Row::*field) {
    return {header, [field](Row& r, const SheetCell& c) {
                r.*field = SplitList(c.Text());
                return true;
            }};
}

// True when the cell is exactly `yes`.
template <class Row>
SheetColumn<Row> FlagCol(const char* header, bool Row::*field, const char* yes) {
    return {header, [field, yes](Row& r, const SheetCell& c) {
                r.*field = c.Text() == yes;
                return true;
            }};
}

template <class T>
struct NameMap {
    const char* name;
    T value;
};

// The value of the first entry whose name equals `text`, else `fallback`.
template <class T>
T MapName(std::string_view text, std::initializer_list<NameMap<T>> names, T fallback) {
    for (const auto& n : names)
        if (text == n.name) return n.value;
    return fallback;
}

template <class Row>
SheetColumn<Row> Col(const char* header, std::function<bool(Row&, const SheetCell&)> read) {
    return {header, std::move(read)};
}

template <class Row>
SheetColumn<Row> Needed(SheetColumn<Row> column) {
    column.needed = true;
    return column;
}

// ---------------------------------------------------------------------------------------------------------
// The row walk

struct SheetLayout {
    const char* keyHeader;
    int firstRow = 1;
    // A key that also marks a row to skip.
    const char* skipKey = nullptr;
};

// Calls `store(row, sheetRow, keyText)` for each usable data row, in sheet order.
template <class Row, class Store>
void ReadSheetRows(const GameGldBase& gld, const SheetLayout& layout,
                   const std::vector<SheetColumn<Row>>& columns, Store&& store) {
    const int keyCol = gld.GetStartColumn(layout.keyHeader);
    std::vector<int> cols;
    cols.reserve(columns.size());
    for (const auto& c : columns) {
        if (!c.header) {
            cols.push_back(-1);
        } else if (std::string_view(c.header) == layout.keyHeader) {
            cols.push_back(keyCol);
        } else {
            cols.push_back(gld.GetStartColumn(c.header));
        }
    }
    for (int r = layout.firstRow; r < gld.RowCount(); ++r) {
        const std::string& key = gld.Cell(r, keyCol);
        if (key.empty() || (layout.skipKey && key == layout.skipKey)) continue;
        bool skip = false;
        for (size_t i = 0; i < columns.size() && !skip; ++i)
            if (columns[i].needed && gld.Cell(r, cols[i]).empty()) skip = true;
        if (skip) continue;
        auto row = std::make_shared<Row>();
        bool ok = true;
        for (size_t i = 0; i < columns.size() && ok; ++i)
            ok = columns[i].read(*row, SheetCell{gld, r, cols[i]});
        if (ok) store(std::move(row), r, key);
    }
}

// Loads the sheet "_GLD/Brevalto - <name>" and walks it.
template <class Row, class Store>
void LoadSheet(std::string_view sheetName, const SheetLayout& layout,
               const std::vector<SheetColumn<Row>>& columns, Store&& store) {
    GameGldBase gld;
    gld.Init(GameGldBase::SheetPath(sheetName));
    ReadSheetRows(gld, layout, columns, std::forward<Store>(store));
}
