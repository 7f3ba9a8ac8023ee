#pragma once
// "_Popup/GameCarRentOutPopup": the rent-out screen. A sliding list with one row per rent slot, a map on
// which each rented car drives from node group to node group, the number of filled slots and the total
// rent a minute; at tutorial step 80000 it walks the player through renting the first car.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/showroom/RentPopupBase.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class GameCarRentOutItem;

class GameCarRentOutPopup : public RentPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarRentOutPopup";
    static constexpr const char* LayerGroup = "TopCenter";
    static constexpr int LayerOrder = 90;
    static constexpr int FtueStep = 80000;
    static constexpr const char* FtuePlace = "ftue_80000";
    static constexpr const char* FtueFirstLine = "txt_ftue_dialog_80010";
    static constexpr const char* FtueLastLine = "txt_ftue_dialog_80040";
    static constexpr float SlideTime = 0.3f;
    static constexpr float AutoSlideDelay = 0.5f;

    static engine::Ref<GameCarRentOutPopup> Instance;

    engine::Ref<engine::Text> TextCarNum;
    engine::Ref<engine::Text> TextBenifit;
    engine::Ref<engine::GameObject> MapUiRoot;
    engine::Ref<engine::Transform> RentUiMoveToTrans;
    engine::Ref<engine::GameObject> RentUiRoot;
    std::vector<engine::Ref<engine::GameObject>> RentListMoveBtns;
    engine::Ref<engine::Transform> RentItemParent;
    std::vector<engine::Ref<GameCarRentOutItem>> AllCarRentItem;
    engine::Ref<engine::GameObject> BackBtn;
    bool ShouldRefresh = false;
    // The map's path nodes.
    engine::Ref<engine::Transform> PathNodeParent;
    // Where the rent tutorial is, for the screen text ("" when it does not run).
    std::string FtueStage;

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;
    void Update() override;

    static void RegisterTemplate();

private:
    void CreateItems();
    void SlideUp();
    void Leave();
    void OnRefreshRentPopup();
    void OnCloseRentPopup();
    engine::Routine StartFtue();
    engine::Routine Narrate(const char* pLine);
    engine::Routine Hand(engine::GameObject* pTarget, float pRadius, bool* pMade);
    engine::Routine BlockInput(float pSeconds);
    bool m_Listening = false;
    bool m_Left = false;
};
