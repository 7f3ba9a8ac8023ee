#pragma once
// The barn: its places (built once from the barn rows of the car-space sheet), which cars count against
// it, the full test and the main UI's barn red point, all callable while no barn list is open; and the
// barn list popup "_Popup/GameCarBarnListPopup" itself.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/showroom/CarBarnPort.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class GameCarBarnListItem;

class GameCarBarnListPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarBarnListPopup";
    static constexpr const char* FtueKey = "CarBarnFullTipKey";
    static constexpr const char* CountFormat = "{0}/{1}";

    // Every open list closes on it; the items raise it before they leave.
    static engine::Event<> CloseAc;
    // Every open list recounts on it.
    static engine::Event<> UpdateUIAc;

    // 0 when a list opens; -1 once the player left it for a refit (the refit screen returns to the lot).
    static int RefitState;

    // The barn places by Index; built when absent or empty.
    static std::map<int, std::shared_ptr<CarBarnPort>>& AllCarBarnPortDic();
    // Owned cars bought by the player (GetChanel 0), wherever they stand.
    static int CarBarnCarNum();
    // Places whose State is 0.
    static int OpenPlaceNum();
    static bool IsBarnFull();
    // Shown while the barn is full or an owned car still carries its new-car mark.
    static void BarnRedPoint();
    static void SetBarnRedPoint(bool show);

    engine::Ref<engine::Transform> ItemParent;
    engine::Ref<engine::Text> CarBarnTxt;
    std::vector<engine::Ref<GameCarBarnListItem>> BarnItemList;

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;
    void UpdateUI();

    static void RegisterTemplate();

private:
    engine::Routine StartFtue();
    void CreateItems();
    bool subscribed_ = false;
    static std::map<int, std::shared_ptr<CarBarnPort>> allCarBarnPortDic;
};
