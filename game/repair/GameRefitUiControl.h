#pragma once
// The refit screen's controller. Until the screen lands only the map of the parts changed during the
// current refit, which the chat reads.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/state/OrderedDict.h"

class PartData;

class GameRefitUiControl : public engine::Component {
public:
    static OrderedDict<std::string, std::shared_ptr<PartData>> PartChangeDic;
};
