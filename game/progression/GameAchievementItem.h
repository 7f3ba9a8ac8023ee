/*
 * Ties one achievement config row to the widgets that show it. The template fills the widget
 * references, Create adds the row, and InitUI can be called again to refresh the display. State()
 * asks the task control each time, while AchiProgress() returns the count read by the last InitUI.
 */
#pragma once
// One achievement step on the task screen: its picture, title, progress over the all-time measure and
// its gold or gem reward.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class GameAchievementGLD;

class GameAchievementItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameAchievementItem";
    static constexpr const char* GetBtn = "GetBtn";
    // {0} is replaced by the row's GroupID: group 3 gives achievement/ico_achieve_3.
    static constexpr const char* IconPath = "achievement/ico_achieve_{0}";

    engine::Ref<engine::Text> TitleNumTxt;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> StateIcon;
    engine::Ref<engine::Image> StateIcon2;
    // In these four colour lists InitUI uses entry 0 while the target is not met and entry 1 once
    // it is.
    std::vector<engine::Color> StateIconColor1;
    std::vector<engine::Color> StateIconColor2;
    std::vector<engine::Color> StateTitleColor;
    std::vector<engine::Color> StateProgColor;
    engine::Ref<engine::Image> ProgressImag;
    engine::Ref<engine::Image> FilledImg;
    engine::Ref<engine::Text> ProgressTxt;
    engine::Ref<engine::Text> DesTxt;
    engine::Ref<engine::Text> TitleTxt;
    // Indexed by state: running, claimable, claimed.
    std::vector<engine::Ref<engine::GameObject>> BtnState;
    std::vector<engine::Ref<engine::Text>> RewardNumTxt;
    std::vector<engine::Ref<engine::Image>> RewardIcons;
    // 0 for a gem reward, 1 for a gold reward.
    std::vector<std::shared_ptr<engine::Sprite>> IconSprites;
    // Without a row, InitUI and ClickBtn do nothing and State() is 0.
    std::shared_ptr<GameAchievementGLD> SelfGld;

    static GameAchievementItem* Create(engine::Transform* tParent, std::shared_ptr<GameAchievementGLD> gameAchiGld);

    void InitUI();
    void ClickBtn(const std::string& pName);
    int State() const;
    int AchiProgress() const { return m_AchiProgress; }

    static void RegisterTemplate();

private:
    int m_AchiProgress = 0;
};
