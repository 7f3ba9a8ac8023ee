#pragma once
// The task screen: the day's tasks with the all-tasks bonus on one tab, the achievements on the other.
// Rows, states and counters belong to the task controller; the screen shows them and pays the claims.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class GameAchievementItem;
class GameTaskDailyGroupItem;
class GameTaskItem;

class GameTaskSystemPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameTaskSystemPopup";
    static constexpr const char* CloseBtn = "CloseBtn";
    static constexpr const char* LayerGroup = "TopCenter";
    static constexpr int LayerOrder = 90;

    static int TabIndex;
    static engine::Ref<GameTaskSystemPopup> Instance;

    engine::Ref<GameTaskDailyGroupItem> groupItem;
    std::vector<std::shared_ptr<engine::Sprite>> TabBgSprites;
    std::vector<engine::Color> TabTextColors;
    std::vector<engine::Ref<engine::Image>> TabBtns;
    std::vector<engine::Ref<engine::Image>> TabIcons;
    std::vector<engine::Ref<engine::Text>> TabTexts;
    std::vector<engine::Ref<engine::GameObject>> TabUiParents;
    std::vector<engine::Ref<engine::Transform>> ItemParents;
    engine::Ref<engine::GameObject> AchiTaskPoint;
    std::vector<engine::Ref<GameTaskItem>> TaskItemList;
    engine::Ref<engine::Image> AchievementProgress;
    engine::Ref<engine::Text> AchievementPreagressText;

    void SelectTab(int pIndex);
    int CurTab() const { return m_CurTab; }
    // The items of a list in their shown order.
    std::vector<GameTaskItem*> ShownTaskItems() const;
    std::vector<GameAchievementItem*> ShownAchievementItems() const;

    void ProcessStart() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();

private:
    bool IsAchiPoint = false;
    int m_CurTab = -1;
    bool m_TaskInited = false;
    bool m_AchievementInited = false;
    std::vector<engine::Ref<GameAchievementItem>> CanClickRewardList;
    // Claimed rows wait one frame behind the others.
    int m_ClaimedListFrames = -1;

    void InitDailyPage();
    void InitAchievementPage();
    void ShowAchievementProgress();
    void CreateClaimedAchievements();
    void Update() override;
};
