/*
 * Cuts list cells into items and logs required cells that hold no number.
 */
#include "game/state/SheetReader.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // No comma ends the last item, so it is added here: "a,,b" gives "a", "", "b", and "a,"
        // gives "a", "".
        if (comma == std::string_view::npos) {
            items.emplace_back(text.substr(start));
            return items;
        }
        items.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

bool RequiredFailed(const SheetCell& at, std::string_view header) {
    engine::LogWarning(engine::Format("GLD {0} 第{1}行[{2}]不是有效的数字:[{3}]，跳过该行", at.gld.FilePath,
                                      at.row, header, at.Text()));
    return false;
}
