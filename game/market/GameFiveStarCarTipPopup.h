#pragma once
// The five-star celebration of an inspection; it closes itself about two seconds after it has shown.

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
}

class GameFiveStarCarTipPopup : public JubPopupBase {
public:
    static constexpr const char* CloseBtnName = "CloseBtn";

    engine::Ref<engine::GameObject> FiveStar;
    engine::Ref<engine::GameObject> CloseBtn;

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();
};
