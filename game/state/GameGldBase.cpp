/*
 * Fills a grid of cells once through Init and then answers lookups over it. Init takes the given
 * text first, then a prefetched sheet, then the text resource, and the lookups read whatever grid
 * that left. A search that fails gives -1, and passing that on to Cell as a row or column yields
 * empty text rather than a bad access.
 */
#include "game/state/GameGldBase.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/state/SheetPrefetch.h"

namespace {
// Cell returns a reference, so a miss needs a text that outlives the call.
const std::string kEmpty;
}  // namespace

std::string GameGldBase::SheetPath(std::string_view sheetName) {
    std::string path(PathPrefix);
    path += sheetName;
    return path;
}

void GameGldBase::Init(const std::string& pPath, std::string_view pContent) {
    std::string loaded;
    if (pContent.empty()) {
        engine::LogWarning("GLD初始化传入的内容为空，即将尝试Resource.Load地址:[" + pPath + "]");
        // A hit ends Init here with no parse, since the grid was handed straight to Take.
        if (SheetPrefetch::Take(pPath, All)) {
            FilePath = pPath;
            return;
        }
        if (auto text = engine::Resources::LoadText(pPath)) {
            loaded = std::move(*text);
            // The view points into `loaded`, which is declared outside this block so that it still
            // exists when Parse runs.
            pContent = loaded;
        } else {
            engine::LogWarning(engine::Format("GLD初始化传入的地址[{0}]有错误，请检查地址及文件", pPath));
            FilePath = pPath;
            // Drops the rows of an earlier Init, so a failed load doesn't leave old data under the
            // new path.
            All.clear();
            return;
        }
    }
    FilePath = pPath;
    All = CsvParser2::Parse(pContent);
}

int GameGldBase::GetStartColumn(std::string_view pKey, int pRow) const {
    if (pRow < 0 || pRow >= RowCount()) {
        engine::LogWarning("注意设定的行 超过了总行数!!!");
        return -1;
    }
    const CsvRow& row = All[static_cast<size_t>(pRow)];
    for (size_t i = 0; i < row.size(); ++i)
        if (row[i] == pKey) return static_cast<int>(i);
    engine::LogWarning(engine::Format("未查找到匹配{0}的有效开始列", pKey));
    return -1;
}

const std::string& GameGldBase::Cell(int pRow, int pCol) const {
    if (pRow < 0 || pRow >= RowCount()) {
        engine::LogWarning(engine::Format("GLD {0} 总行数{1}不够{2}，检查GLD：", FilePath, RowCount(), pRow));
        return kEmpty;
    }
    const CsvRow& row = All[static_cast<size_t>(pRow)];
    if (pCol >= 0 && pCol < static_cast<int>(row.size())) return row[static_cast<size_t>(pCol)];
    engine::LogWarning(
        engine::Format("GLD {0} 第{1}行总列数{2}不够{3}，检查GLD：", FilePath, pRow, row.size(), pCol));
    return kEmpty;
}

int GameGldBase::GetStartIndex(std::string_view pKey, int pCol) const {
    for (int r = 0; r < RowCount(); ++r)
        if (Cell(r, pCol) == pKey) return r;
    engine::LogWarning(engine::Format("未查找到匹配{0}的有效开始行", pKey));
    return -1;
}

// Finds the last row of the unbroken run of filled cells from pStartIndex. With cells "a", "b",
// "", "c", start 0 gives 1, start 3 gives 3 and start 2 gives -1.
int GameGldBase::GetEndIndex(int pStartIndex, int pCol) const {
    int last = -1;
    if (pStartIndex >= 0 && pStartIndex < RowCount()) {
        for (int r = pStartIndex; r < RowCount() && !Cell(r, pCol).empty(); ++r) last = r;
    }
    if (last >= 0) return last;
    engine::LogError(engine::Format("开始行{0}未查找到列{1}匹配的有效开始行", pStartIndex, pCol));
    return -1;
}

bool GameGldBase::HasHeader(std::string_view pKey) const {
    if (All.empty()) return false;
    for (const auto& cell : All.front())
        if (cell == pKey) return true;
    return false;
}
