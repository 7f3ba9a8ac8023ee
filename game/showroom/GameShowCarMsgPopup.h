#pragma once
// "_Popup/GameShowCarMsgPopup": one owned car in a 3D view of its own, turned by dragging, with its grade,
// name, description, age, mileage, condition, property bars and total, its state badges, the way to repair
// or refit it, a sell button and a full-screen view. The opener sets SelfCar before it starts; it needs
// the showroom loaded, since its camera rig is built under the showroom's manager. No screen opens it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Image;
class PitchYawOrbit;
class Text;
class PointerEventData;
}  // namespace engine

class CarData;
class GameEvaluateListItem;
class GameOperationControl;
class ShowCarItem;

class GameShowCarMsgPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameShowCarMsgPopup";
    static constexpr const char* NoShowroomLog = "GameShowCarMsgPopup -> 不在展厅，无法展示车辆";
    static constexpr const char* NoCarLog = "GameShowCarMsgPopup -> 车辆不存在或不属于玩家";
    // Where the model waits while it builds, and how fast it pops in.
    static constexpr float BuildDepth = 20.0f;
    static constexpr float PopInTime = 0.1f;

    engine::Ref<engine::PitchYawOrbit> leanPitchYaw;
    engine::Ref<GameOperationControl> OpePanel;
    engine::Ref<engine::GameObject> CarItem;
    std::shared_ptr<CarData> SelfCar;
    engine::Ref<ShowCarItem> ShowCarmre;
    engine::Ref<engine::GameObject> RepairBtn;
    engine::Ref<engine::GameObject> RemouldBtn;
    // 0 the current car, 1 not yet repaired, 2 repaired, 3 rent state 1 or 3, 4 rent state 2.
    std::array<engine::Ref<engine::GameObject>, 5> CarStates;
    engine::Ref<engine::GameObject> CarMsgUIParent;
    engine::Ref<engine::GameObject> BackShowBtn;
    std::vector<engine::Ref<GameEvaluateListItem>> gameEvaluateLists;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> destxt;
    engine::Ref<engine::Text> yearstxt;
    engine::Ref<engine::Text> kmtxt;
    engine::Ref<engine::Image> LevelIcon;
    engine::Ref<engine::Text> TotalFunctionText;
    engine::Ref<engine::Text> TotalPropertyText;
    bool m_ScreenFull = false;
    glm::vec2 m_StartPoint{0.0f};

    void ProcessStart() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;

    // The model has built and popped in.
    bool CarShown() const { return m_CarShown; }

    static void RegisterTemplate();

private:
    engine::Routine SetUpRoutine();
    engine::Routine FullScreenRoutine();
    engine::Routine NormalViewRoutine();
    // False (with a log line) when the car cannot be shown here.
    bool CanShow();
    void ShowTexts();
    void OnPress(bool pressed, const engine::PointerEventData& data);
    void OnDrag(int state, const engine::PointerEventData& data);
    void EnterRepairRoom(int pSceneType);

    bool m_CarShown = false;
};
