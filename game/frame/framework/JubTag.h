#pragma once
// Tags and orders a template puts on an object. Data only: nothing reads them.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class JubTag : public engine::Component {
public:
    std::vector<std::string> Tags;
    std::vector<int> Orders;
};
