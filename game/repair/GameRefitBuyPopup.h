#pragma once
// Offers one unit of a part for a rewarded video; a rewarded video adds the unit and answers 1.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}
class JubAdsBtnRv;
class JubCommButtonView;
class PartData;

class GameRefitBuyPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRefitBuyPopup";
    static constexpr const char* RvKey = "激励视频_改装配件";

    std::shared_ptr<PartData> SelfData;
    engine::Ref<JubCommButtonView> GoldBtn;
    engine::Ref<JubCommButtonView> GemBtn;
    engine::Ref<JubAdsBtnRv> RvBtn;
    engine::Ref<engine::Text> TextContent;
    engine::Event<int> BuyResultAc;

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;
    void OnRvResultEvent(bool pSuccess);

    static void RegisterTemplate();
};
