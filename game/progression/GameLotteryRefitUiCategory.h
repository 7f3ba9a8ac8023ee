#pragma once
// One category button of the lottery's part list: "ALL" (group -1) or a part group with its icon. A tap
// asks for its group through LotteryRefitSelectCateAc; every button colours itself by the group shown.

#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/state/PartType.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class GameLotteryRefitUiCategory : public JubCommButtonView {
public:
    static constexpr const char* PrefabPath = "_Popup/GameLotteryRefitUiCategory";
    static constexpr const char* IconPath = "_refit_cate/ico_refit_cate_{0}_s";
    static constexpr int AllGroup = -1;

    int SelfGroup = AllGroup;
    PartType SelfType = PartType::None;
    engine::Ref<engine::Image> ImageBg;
    // Other, selected.
    std::array<std::shared_ptr<engine::Sprite>, 2> SpriteBg;
    engine::Ref<engine::Image> ImageIcon;
    std::array<engine::Color, 2> IconColors{engine::Color(0.75f, 0.75f, 0.75f, 1.0f), engine::Color::white()};
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextCount;
    bool IsSelect = false;

    static GameLotteryRefitUiCategory* Create(int pGroup, engine::Transform* pParent);
    void Init(int pGroup);
    void OnSelectCateEvent(int pGroup);
    void OnBtnClickEvent() override;

    static void RegisterTemplate();

protected:
    void ProcessDestroy() override;

private:
    bool m_Subscribed = false;
};
