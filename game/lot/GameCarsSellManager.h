#pragma once
// The dealership lot's manager. What other parts of the game use of it: the instance while the lot is
// loaded, the offline-earnings check, the sell hint raised after each load of the lot, the sell ports
// of the save record, the popularity level and the lot's automatic popup queue.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubPopQue.h"

class CarData;

class GameCarsSellManager : public engine::Component {
public:
    static constexpr const char* OfflinePopupPath = "_Popup/GameOfflinePopup";
    static constexpr const char* PopCurLevelKey = "GamePopCurLevelKey";
    // The player must have been away this long before the offline earnings show.
    static constexpr double OfflineRewardSeconds = 5 * 60;

    static engine::Ref<GameCarsSellManager> Instance;
    static engine::Event<> SellCarTipsAc;
    // Outlives scene changes; served by the lot once it is loaded and no popup is open.
    static std::vector<std::shared_ptr<JubPopQue>> AutoPopQue;
    // Seconds away that the offline-earnings popup shows, set just before it opens.
    static double OfflineSeconds;

    static void OfflineReward();
    static void SetSellCarDate(const std::string& key, std::shared_ptr<CarData> carData);
    // The stored popularity (shop) level, 1 when none was stored.
    static int CurLevel();
    static void AddPop(std::shared_ptr<JubPopQue> entry);

    void Awake() override;
    void OnDestroy() override;
};
