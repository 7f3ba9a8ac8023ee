#pragma once
// Offers to skip one operation for a rewarded video, showing what the operation is worth. The opener
// hears once, when the popup goes, whether the video was watched.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}
class CarData;
class JubAdsBtnRv;
class OpeData;

class GameOpeRvSkipPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameOpeRvSkipPopup";
    static constexpr const char* RvKeyPrefix = "激励视频_整备跳过_";
    static constexpr const char* RvPlaceName = "内容_整备跳过";
    static constexpr const char* RvTypeName = "内容";

    std::function<void(bool)> OnRvSkipAc;
    std::shared_ptr<CarData> SelfCar;
    std::shared_ptr<OpeData> SelfOpe;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<JubAdsBtnRv> RvBtn;
    bool RvWatched = false;

    // The operation's worth on this car: its price at its condition, scaled by what the fitted parts add
    // to the scores, times the operation's price share for the car's grade (in per cent).
    static int OpeWorth(const CarData& pCar, const OpeData& pOpe);

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void DestroyPopup() override;
    void OnRvResult(bool pSuccess);

    static void RegisterTemplate();

private:
    bool reported_ = false;
};
