#pragma once
// "_Popup/GameCarRentEventPopup": the random event a rented car waits on: its title, two choices and the
// gain or cost. The second choice is a rewarded video for some events. It reports the choice once, as it
// closes: 0 none, 1 the second choice or a watched video, 2 the first.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/showroom/RentPopupBase.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class CarData;
class JubAdsBtnRv;
class RentEventData;

class GameCarRentEventPopup : public RentPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarRentEventPopup";
    static constexpr const char* RvKey = "激励视频_租车随机事件";
    static constexpr const char* RvPlace = "内容_租车随机事件";
    static constexpr const char* RvType = "内容";
    static constexpr const char* RefitKey = "RefitKey";
    static constexpr const char* RefitIconPath = "_refit/ico_refit_{0}";

    std::function<void(int)> SelectResultAc;
    std::shared_ptr<CarData> SelfCar;
    std::shared_ptr<RentEventData> SelfEvent;
    engine::Ref<engine::Text> TextEvent;
    engine::Ref<engine::GameObject> BtnNo;
    engine::Ref<engine::GameObject> BtnYes;
    engine::Ref<JubAdsBtnRv> RvBtn;
    int SelectResult = 0;
    engine::Ref<engine::Text> TextReward;
    engine::Ref<engine::Image> ImageReward;
    engine::Ref<engine::Image> ImageAddOrSub;
    std::vector<engine::Color> ColorReward;
    engine::Ref<engine::Image> ImageBg;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteBg;

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;
    void OnRvResultEvent(bool pSuccess);

    // The amount as shown ("+600", "-300"), "" when the box is hidden.
    std::string AmountText() const;

    static void RegisterTemplate();

private:
    void SetRewardColor();
    void PayGain();
    void Report();
    bool m_Reported = false;
};
