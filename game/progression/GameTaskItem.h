/*
 * Holds the widgets and the table row of one daily task, while the task's state stays in
 * GameTaskControl's store. The template fills the widget references, then Create sets the row and
 * calls InitUI. After that, the claim button and the video result change the stored state and
 * refresh the row.
 */
#pragma once
// One daily task on the task screen: its progress, rewards and the object of its state (running,
// claimable, claimed, claimed again after a video).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class GameTaskGLD;
class JubAdsBtnRv;

class GameTaskItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameTaskItem";
    // Both the button object's name and the only name ClickBtn accepts.
    static constexpr const char* GetBtn = "GetBtn";

    std::shared_ptr<GameTaskGLD> SelfTaskGld;
    engine::Ref<engine::Image> StateIcon;
    engine::Ref<engine::Image> StateIcon2;
    engine::Ref<engine::Image> FilledImg;
    engine::Ref<engine::Text> ProgressTxt;
    engine::Ref<engine::Text> DesTxt;
    engine::Ref<engine::Text> RewardGemTxt;
    engine::Ref<engine::Text> RewardPopTxt;
    // One object per state, indexed by State() from 0 to 3.
    std::vector<engine::Ref<engine::GameObject>> BtnState;
    engine::Ref<JubAdsBtnRv> BtnRv;
    engine::Ref<engine::Image> ProgressImage;
    // In this list and the three below, index 0 is the unfinished colour and 1 the finished one.
    std::vector<engine::Color> StateIconColor1;
    std::vector<engine::Color> StateIconColor2;
    std::vector<engine::Color> StateDesColor;
    std::vector<engine::Color> StateProgColor;

    static GameTaskItem* Create(engine::Transform* tParent, std::shared_ptr<GameTaskGLD> gameTaskGld);

    void InitUI();
    void ClickBtn(const std::string& pName);
    int State() const;
    // The figure from the last InitUI, not a live count.
    int TaskProgress() const { return m_TaskProgress; }

    static void RegisterTemplate();

private:
    int m_TaskProgress = 0;

    void ShowState();
    void PayReward();
    void OnRvReward(bool watched);
};
