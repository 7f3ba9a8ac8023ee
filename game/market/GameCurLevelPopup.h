#pragma once
// The market-level map: a list of market levels bottom up, one button per market row, each with its
// level item (lock or offered cars); levels open one after another for gold, entering one costs a point
// of stamina. The stamina and the unlocked count are stored statics the market scene shares.
//
// Stamina refills a point per 3 minutes up to 10 while the map or the market scene runs a frame
// (RefreshVIT); bought points have no upper bound.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/state/StoredValue.h"

namespace engine {
class InputField;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class GameCurLevelBtn;

class GameCurLevelPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurLevelPopup";
    static constexpr const char* VITAddPopupPath = "_Popup/GameCurVITAddPopup";
    static constexpr int CurLevelVITMaxCount = 10;
    static constexpr int CurLevelVITRefrushTimer = 3;
    static constexpr int CurLevelVITRVCount = 5;
    static constexpr int LevelButtonCount = 6;

    // Market levels open (IDs 1 to this value); written clamped to 1..9999.
    static constexpr StoredInt GameUnLockCurLevel{"GameUnLockCurLevelKey", 1, [] { return 1; }, [] { return 9999; }};
    // The selected market level, 0-based: the market's CurLevel; the stage carousel writes it too.
    static constexpr StoredInt lastSelectLevel{"lastSelectLevelKey", 0};
    static constexpr StoredInt CurLevelVITCount{"CurLevelVITCountKey", CurLevelVITMaxCount};
    // Time of the next stamina point; unset (or unreadable) it is yesterday's start, stored.
    static engine::DateTime CurLevelVITTimer();
    static void SetCurLevelVITTimer(engine::DateTime value);
    // One frame of refill; true when points were added.
    static bool RefreshVIT();
    // One point spent; from the full 10 the refill clock restarts 3 minutes ahead.
    static void SpendVIT();
    static bool HasVIT() { return CurLevelVITCount.Get() > 0; }

    static engine::Ref<GameCurLevelPopup> Instance;
    static engine::Event<> SetScrollViewSizeAc;
    // Set when a level is entered from the map; cleared when the map closes and after the scene's tutorial.
    static bool OpenMap;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollView;
    engine::Ref<GameCurLevelBtn> cuuentbutton;
    std::vector<engine::Ref<GameCurLevelBtn>> levelButtons;
    engine::Ref<engine::InputField> levelInput;
    glm::vec2 MaxVec{0.0f};
    engine::Ref<engine::Text> CurVITtxt;
    bool ClickAddVIT = false;

    void ClickBtn(int index);
    void SelectCur();
    void SetScrollViewSize();
    void InitUI();
    void UpDateCurVITUI();
    engine::Routine AddVITPopup();

    void ProcessAwake() override;
    void ProcessStart() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;
    void Update() override;

    static void RegisterTemplate();

private:
    void TweenHeight(float to);
    bool subscribed_ = false;
};
