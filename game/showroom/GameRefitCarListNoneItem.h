#pragma once
// "_Popup/GameRefitCarListNoneItem": the entry of a car group without cars; its button leads to the stage
// campaign, where more cars can be bought.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class GameRefitCarListNoneItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRefitCarListNoneItem";
    static constexpr const char* CurViewPopupPath = "_Popup/GameCurViewPopup";

    engine::Ref<engine::Text> TitleText;
    std::array<engine::Color, 2> TitleColors{engine::Color{0.3f, 0.35f, 0.4f, 1.0f},
                                             engine::Color{0.55f, 0.3f, 0.0f, 1.0f}};
    std::array<engine::Color, 2> BgColors{engine::Color{0.88f, 0.9f, 0.93f, 1.0f},
                                          engine::Color{1.0f, 0.92f, 0.75f, 1.0f}};
    int State = 0;

    static GameRefitCarListNoneItem* Create(engine::Transform* pParent);
    void SetState(int state);
    void ClickBtn(const std::string& pName);

    static void RegisterTemplate();
};
