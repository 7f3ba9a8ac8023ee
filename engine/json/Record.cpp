/*
 * Counts the values of the wrong type met during one read and logs them as a single warning.
 * FromText makes one ReadContext per call, and only the first mismatch pays for its path text.
 */
#include "engine/json/Record.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine::json::detail {

void ReadContext::WrongType(const PathNode* at, const char* expected, const char* found) {
    if (count_++ > 0) return;
    std::vector<const PathNode*> parts;
    // Nodes link child to parent, so parts are gathered innermost first and joined in reverse, as
    // in "cars.3.id".
    for (const PathNode* n = at; n; n = n->parent) parts.push_back(n);
    std::string path = parts.empty() ? "(root)" : "";
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!path.empty()) path += '.';
        if ((*it)->isIndex)
            path += std::to_string((*it)->index);
        else
            path += (*it)->name;
    }
    first_ = path + " (expected " + expected + ", found " + found + ")";
}

void ReadContext::Report() const {
    if (count_ == 0) return;
    LogWarning("JSON read: " + std::to_string(count_) +
               (count_ == 1 ? " value of the wrong type kept its default: "
                            : " values of the wrong type kept their defaults, the first: ") +
               first_);
}

}  // namespace engine::json::detail
