#pragma once
// An operation's consumable ran out: use the old one at a price cut ("BuyOldBtn") or watch a video for a
// new one ("RvBtn"). The back key is ignored once shown. Every close tells the opener, once, whether the
// player got the new one.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}
class JubAdsBtnRv;
class OpeData;

class GameOpeNotEnoughPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameOpeNotEnoughPopup";
    static constexpr const char* ContentKey = "txt_ope_not_enough_content_{0}";
    static constexpr const char* BuyOldKey = "txt_ope_not_enough_btn_nor_{0}";
    static constexpr const char* BuyNewKey = "txt_ope_not_enough_btn_rv_{0}";
    static constexpr const char* RvKeyFormat = "操作道具不足Rv_{0}";
    static constexpr const char* RvPlaceName = "内容_整备道具不足";
    static constexpr const char* RvTypeName = "内容";

    std::function<void(bool)> BuyResultAc;
    std::shared_ptr<OpeData> TargetOpe;
    engine::Ref<engine::Text> ContentText;
    engine::Ref<engine::Text> BuyOldBtnText;
    engine::Ref<engine::Text> PriceDownText;
    engine::Ref<engine::Text> BuyNewBtnText;
    engine::Ref<JubAdsBtnRv> RvBtn;
    bool BuyNew = false;

    // "-3%": the price cut of a car sold with this operation undone.
    static std::string PriceDownLabel(float pPriceDown);

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;
    void OnRvResult(bool pSuccess);

    static void RegisterTemplate();

private:
    std::function<void(bool)> rvBefore_;
    bool hooked_ = false;
    bool closing_ = false;
};
