#pragma once
// "_Popup/GameCarBarnFullPopup": the barn has no free place for another car; the ways out are the barn
// list (buy places) and the lot (sell cars).

#include <string>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}

class GameCarBarnFullPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarBarnFullPopup";

    engine::Ref<engine::Text> NumText;

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();
};
