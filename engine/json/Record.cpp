#include "engine/json/Record.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine::json::detail {

void ReadContext::WrongType(const PathNode* at, const char* expected, const Json& found) {
    if (count_++ > 0) return;
    std::vector<std::string_view> parts;
    for (const PathNode* n = at; n; n = n->parent) parts.push_back(n->name);
    std::string path = parts.empty() ? "(root)" : "";
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!path.empty()) path += '.';
        path += *it;
    }
    first_ = path + " (expected " + expected + ", found " + found.type_name() + ")";
}

void ReadContext::Report() const {
    if (count_ == 0) return;
    LogWarning("JSON read: " + std::to_string(count_) +
               (count_ == 1 ? " value of the wrong type kept its default: "
                            : " values of the wrong type kept their defaults, the first: ") +
               first_);
}

}  // namespace engine::json::detail
