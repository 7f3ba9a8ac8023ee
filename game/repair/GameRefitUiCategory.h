#pragma once
// One category button of the refit screen: a part group with its icon and name. A click selects the group
// through RefitSelectCateAc; every category colours itself by the selected group.

#include <array>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/state/PartType.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class GameRefitUiCategory : public JubCommButtonView {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRefitUiCategory";

    int SelfGroup = 0;
    PartType SelfType = PartType::None;
    engine::Ref<engine::Image> ImageBg;
    std::array<engine::Color, 2> ColorBg{engine::Color(0.23f, 0.26f, 0.31f, 1.0f),
                                         engine::Color(0.96f, 0.72f, 0.18f, 1.0f)};
    engine::Ref<engine::Image> ImageIcon;
    std::array<engine::Color, 2> ColorIcon{engine::Color(0.8f, 0.8f, 0.8f, 1.0f), engine::Color::white()};
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextCount;
    bool IsSelect = false;

    static GameRefitUiCategory* Create(int pGroup, engine::Transform* pParent);
    void Init(int pGroup);
    void OnSelectCateEvent(int pGroup);
    // The click (also run by the refit tutorial).
    void OnBtnClickEvent() override;

    static void RegisterTemplate();

protected:
    void ProcessDestroy() override;

private:
    bool m_Subscribed = false;
};
