#pragma once
// The seven-day login calendar: once a calendar day the next day of the cycle is paid, doubled after a
// video. A claim day stored later than today (the clock set back) counts as claimed.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Sprite;
}

class CarData;
class DailyRewardGld;
class GameCarScreenImage;
class GameDailyRewardItem;
class JubAdsBtnRv;

class GameDailyReWardPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameDailyReWardPopup";
    static constexpr const char* GetBtn = "GetBtn";
    static constexpr const char* CloseBtn = "CloseBtn";
    static constexpr const char* RvKey = "Main_Daily_login_rv";
    static constexpr int FtueStep = 40000;

    static engine::Ref<GameDailyReWardPopup> Instance;

    std::vector<std::shared_ptr<engine::Sprite>> gameDailyRewardItemBg;
    engine::Ref<JubAdsBtnRv> RvBtn;
    std::vector<engine::Ref<GameDailyRewardItem>> gameDailyRewardItems;

    // True when today's claim is done (also when the stored claim day lies in the future).
    static bool ClaimedToday();

    void Init();
    void FreeReWardOnChlick();
    void OnClickRVBtn(bool ready);
    void OnRvResult(bool rvplay);
    void ChangeDaily(int pRate);
    int DayCount() const { return m_Daycount; }
    bool Paying() const { return m_Paying; }

    void ProcessStart() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();

private:
    int m_Daycount = 0;
    bool RewardClick = false;
    bool m_Paying = false;
    float m_Wait = 0;
    engine::Ref<GameDailyRewardItem> m_PayItem;
    std::vector<engine::Ref<GameCarScreenImage>> m_CarIcons;

    void ProcessRewardEffect(const DailyRewardGld& pRewardGld, GameDailyRewardItem& pItem, int pRate);
    void PayCars(const std::string& type, int count);
    void Block(bool blocked);
    void FinishPaying();
    void Update() override;
};
