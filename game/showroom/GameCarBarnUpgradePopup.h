#pragma once
// "_Popup/GameCarBarnUpgradePopup": raises the barn level for gold once the stored popularity is high
// enough. Only the all-cars popup would open it.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}

class GameCarBarnUpgradePopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarBarnUpgradePopup";
    static constexpr const char* FullKey = "txt_com_title_full";

    engine::Event<> UpdateCarBarnUIAc;
    engine::Ref<engine::Text> NeedMoneyTxt;
    engine::Ref<engine::Text> NeedPopularityTxt;
    engine::Ref<engine::Text> CarBarnTxt;
    engine::Ref<engine::Text> NextCarBarnTxt;
    engine::Ref<engine::GameObject> UpgradeBtn;

    void ProcessStart() override;
    void ClosePopup() override { JubPopupBase::ClosePopup(); }
    void ClickChildBtn(const std::string& pName) override;
    void UpdateUI();
    void UpgradeCarBarn();

    static void RegisterTemplate();
};
