#pragma once
// The cheat panel "_Popup/GameStartPopup" of the debug switch: adds currencies, refit parts and customer
// messages, sets the tutorial step and the A/B group, jumps into the repair room or the refit screen with a
// car of any type and chosen operations, sets a buy-scene car's grade and shows the money statistics. Its
// level items raise GameEvents::ClickLevelItem.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/state/StoredValue.h"

namespace engine {
class GameObject;
class InputField;
class Text;
class Toggle;
}  // namespace engine

class GameStartPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameStartPopup";
    // The tutorial step stored when the panel closes with FtueToggle on: the tutorial counts as finished.
    static constexpr int FinishedFtueStep = 100000;
    static constexpr const char* OpeToggleKeyPrefix = "DebugOpeToggleOn";
    static constexpr int MaxPartAmount = 999999;

    static constexpr StoredFloat AddCoinSum{"AddCoinSum", 0.0f};
    static constexpr StoredFloat AddGemSum{"AddGemSum", 0.0f};
    static constexpr StoredText LastAddMessage{"DebugAddMessage", ""};
    static constexpr StoredText LastRmMessage{"DebugRmMessage", ""};
    static constexpr StoredText LastGoCarId{"DebugGoCarId", ""};

    // ---- Fields, in the template's order ----
    engine::Ref<engine::GameObject> DebugRoot;
    engine::Ref<engine::InputField> AddRefitText;
    engine::Ref<engine::InputField> AddGoldText;
    engine::Ref<engine::InputField> AddPopularityText;
    engine::Ref<engine::InputField> ChangeCarSpaceTxt;
    engine::Ref<engine::InputField> CarSpaceTxt;
    engine::Ref<engine::Toggle> FtueToggle;
    engine::Ref<engine::InputField> AddDialogText;
    engine::Ref<engine::InputField> RmDialogText;
    engine::Ref<engine::InputField> ChangeFtueText;
    engine::Ref<engine::InputField> AbtestText;
    engine::Ref<engine::InputField> CarIdText;
    std::vector<engine::Ref<engine::Toggle>> OpeToggles;
    engine::Ref<engine::Text> TotalEarnText;
    engine::Ref<engine::Text> TotalCostText;
    engine::Ref<engine::Text> GameTimeText;
    engine::Ref<engine::Text> AddSumText;

    static bool GetCarOpeToggleEnable(int pIndex);
    static void SetCarOpeToggleEnable(int pIndex, bool pEnable);

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;
    void ClosePopup() override;

    void InitUis();
    void AddCurency(const std::string& pType, float pValue);
    // Creates a car of the type in CarIdText and takes it into the repair room in the mode already set.
    void ProcessGoScene();

    // "{0} \n {1}": the compact and the plain form of a stored total.
    static std::string TotalText(float pTotal);
    // The cheat statistics: `pCoinLabel` differs between the first build and the rebuild after a cheat.
    static std::string SumText(const char* pCoinLabel);
    static std::string TimeText();

    static void RegisterTemplate();

private:
    void AddRefit(int pAmount);
    void ClearTotal(const std::string& pKey, engine::Text* pText);
    void SetCarSpace();
};
