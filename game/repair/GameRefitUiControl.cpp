#include "game/repair/GameRefitUiControl.h"

#include "game/state/PartData.h"

OrderedDict<std::string, std::shared_ptr<PartData>> GameRefitUiControl::PartChangeDic;
