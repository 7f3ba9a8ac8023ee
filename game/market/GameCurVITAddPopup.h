#pragma once
// The stamina popup: five points for 100 gems or a rewarded video.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

class JubAdsBtnRv;

class GameCurVITAddPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurVITAddPopup";
    static constexpr int GemExpend = 100;
    static constexpr const char* RvKey = "CurVIT_Add_rv";

    // True once stamina was bought; closing any other way raises nothing.
    engine::Event<bool> CurAddVITAc;
    engine::Ref<JubAdsBtnRv> JubAdsBtn;

    void AddVITWithGem();
    void OnRvResult(bool reward);
    void OnClickRVBtn() {}

    void ProcessStart() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();

private:
    bool bought_ = false;
};
