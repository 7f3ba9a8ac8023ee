#pragma once
// Template pieces of the showroom and barn lists: buttons wired to their owner's handler (they do not
// report on the bus, so a list button never reaches the showroom's own buttons of the same name).

#include <functional>
#include <string>

#include "engine/ui/UiBuilder.h"

namespace ShowroomUi {

engine::ui::Node WiredButton(const std::string& name, const std::string& caption, engine::Object* target,
                             std::function<void()> call);

// A group header of a car list with its title and the column its entries go into ("tcarListParent").
struct ListHeader {
    engine::ui::Node root;
    engine::ui::Node list;
};
// state 1: the five-star group "可改装车辆", 0: the others "普通车辆".
ListHeader CreateListHeader(engine::Transform* parent, int state);

}  // namespace ShowroomUi
