#pragma once
// One configuration sheet as a grid of text cells. Loaders find a column by the exact text of its
// header in row 0 (no trimming, case-sensitive) and then read cells by row and column; anything
// missing reads as an empty text with a warning, never as an error.

#include <string>
#include <string_view>

#include "game/state/CsvParser2.h"

class GameGldBase {
public:
    // Every sheet of the game lives under this prefix followed by its name.
    static constexpr std::string_view PathPrefix = "_GLD/Brevalto - ";
    static std::string SheetPath(std::string_view sheetName);

    CsvRows All;
    std::string FilePath;

    // Parses `pContent`, or the text resource at `pPath` when the content is empty.
    void Init(const std::string& pPath, std::string_view pContent = {});

    int RowCount() const { return static_cast<int>(All.size()); }
    int GetStartColumn(std::string_view pKey, int pRow = 0) const;
    const std::string& Cell(int pRow, int pCol) const;
    int GetStartIndex(std::string_view pKey, int pCol) const;
    int GetEndIndex(int pStartIndex, int pCol) const;

    // Like GetStartColumn on row 0, but quiet: for optional columns.
    bool HasHeader(std::string_view pKey) const;
};
