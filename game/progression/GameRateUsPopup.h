#pragma once
// The rating prompt: one to five stars. Off Android it asks by itself at level 2 and after a daily
// claim until a rating is stored; the settings open it anywhere. Below five stars an answer panel
// thanks the player; five stars close it. Only its own buttons close it once shown.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
}

class GameRateUsPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRateUsPopup";
    static constexpr const char* StarCountKey = "ComRateStartCount";
    static constexpr const char* TapStar = "TapStar";
    static constexpr const char* SubmitBtn = "SubmitBtn";
    static constexpr const char* CloseBtn = "CloseBtn";
    static constexpr int AskLevel = 2;
    static constexpr int MaxStars = 5;

    static engine::Ref<GameRateUsPopup> Instance;

    std::vector<engine::Ref<engine::GameObject>> UiPanels;
    // A star is chosen while its object is active.
    std::vector<engine::Ref<engine::GameObject>> StarUis;
    bool TapClose = false;

    // The automatic request: opens the prompt off Android at level 2 while no rating is stored.
    static void Create(int pLv);
    // The stars of the last rating; 0 when none.
    static int StoredStars();

    int LitStars() const;
    void CheckStars();
    void TryReview();
    void TryForceClose();

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();

private:
    void ShowPanel(size_t index);
    void CloseForGood();
};
