#pragma once
// "_Popup/GameCarRentOfflinePopup": the rent the working cars earned while the player was away, at most
// 30 minutes of it, doubled by a video. Its close pays and ends the rentals' offline period: the rent
// controller pays again and the stored departure time is removed.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "game/showroom/RentPopupBase.h"
#include "game/state/OrderedDict.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class CarData;
class JubAdsBtnRv;

class GameCarRentOfflineItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarRentOfflineItem";

    engine::Ref<engine::Image> ImageIcon;
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextEarn;

    static void RegisterTemplate();
};

class GameCarRentOfflinePopup : public RentPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarRentOfflinePopup";
    static constexpr const char* RvKey = "激励视频_租车离线收益";
    static constexpr const char* RvPlace = "内容_租车离线收益";
    static constexpr const char* RvType = "内容";
    static constexpr int MaxMinutes = 30;

    engine::Ref<engine::Text> TextOfflineTimeCur;
    engine::Ref<engine::Text> TextOfflineTimeMax;
    engine::Ref<engine::Transform> ItemParent;
    bool RvReward = false;
    engine::Ref<JubAdsBtnRv> RvBtn;
    int TotalEarn = 0;
    engine::Ref<engine::Text> TextTotalEarn;
    OrderedDict<int, std::shared_ptr<CarData>> m_OfflineCarDic;

    // The cars of the slots that earn while away (working or waiting for a bonus), once each.
    static OrderedDict<int, std::shared_ptr<CarData>> OfflineCars();
    // Whole minutes paid for a time away: 0 .. 30.
    static int PaidMinutes(engine::TimeSpan pAway);
    // "mm:ss" of the whole time away; "00:00" for a clock set back.
    static std::string AwayText(engine::TimeSpan pAway);
    // "mm:ss" of the time counted, at most "30:00".
    static std::string CountedText(engine::TimeSpan pAway);

    void ProcessStart() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;
    void OnRvResultEvent(bool pSuccess);

    static void RegisterTemplate();

private:
    void Pay();
    bool m_Paid = false;
};
