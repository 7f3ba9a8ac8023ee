#pragma once
// The sell-now popup of a port whose car is on sale: the car, its price and experience and the time
// left, and a rewarded video that sells it at once for the price plus a bonus.

#include <memory>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
class Image;
class Material;
class Text;
}  // namespace engine
class CarData;
class JubAdsBtnRv;

class GameCarSellTipsPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarSellTipsPopup";
    static constexpr const char* RvKeyFormat = "SellCar_rv_{0}";
    static constexpr const char* RvPlace = "内容_RV立即卖车";
    static constexpr const char* RvType = "内容";
    static constexpr const char* AdCountFormat = "txt_sell_tips_ads_left";
    static constexpr const char* LevelIconPath = "_carlevel/ico_carLevel_{0}";
    static constexpr int CountedAbGroup = 3;

    static engine::Ref<GameCarSellTipsPopup> Instance;

    engine::Ref<engine::Text> ADCountText;
    std::shared_ptr<engine::Material> GrayUI;
    engine::Ref<engine::Image> CarIconImage;
    engine::Ref<engine::Image> CarLevelImage;
    engine::Ref<engine::Text> CarNametxt;
    engine::Ref<engine::Text> CarPricetxt;
    engine::Ref<engine::Text> RVPricetxt;
    engine::Ref<engine::Text> RVAddPriceTxt;
    engine::Ref<engine::Text> ExpTxt;
    engine::Ref<engine::Text> Timer;
    engine::Ref<JubAdsBtnRv> BtnRv;
    std::shared_ptr<CarData> SelfCar;
    int Index = 0;
    int CarSellPrice = 0;
    int CarSellRvAddPrice = 0;

    void OnRvResult(bool obj);
    void SetIcon();
    void InitAdCount();
    void OnClickRVBtn(bool) {}

    void ProcessAwake() override;
    void ProcessStart() override;
    void DestroyPopup() override;
    void Update() override;
    static void RegisterTemplate();

private:
    bool started_ = false;
    bool sold_ = false;
};
