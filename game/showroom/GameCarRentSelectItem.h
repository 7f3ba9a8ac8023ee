#pragma once
// "_Popup/GameCarRentSelectItem": one car of the rental car choice, with its rent a minute or its need of
// repair. Tapping it selects it everywhere through the shared SelectAc.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/frame/framework/JubCommButtonView.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class CarData;

class GameCarRentSelectItem : public JubCommButtonView {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarRentSelectItem";

    static engine::Event<std::shared_ptr<CarData>> SelectAc;

    std::shared_ptr<CarData> SelfCar;
    engine::Ref<engine::Image> ImageBg;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteBg;
    engine::Ref<engine::Text> TextName;
    std::vector<engine::Color> ColorName;
    engine::Ref<engine::Image> ImageIcon;
    engine::Ref<engine::Text> TextRentPrice;
    std::vector<engine::Color> ColorPrice;
    std::vector<engine::Ref<engine::Text>> TextArrayPrice;
    engine::Ref<engine::Text> TextNeedRepair;
    bool IsSelect = false;

    void Init();
    void OnSelectEvent(std::shared_ptr<CarData> pCar);
    void ShowType(const std::string& pGrade);

    static void RegisterTemplate();

protected:
    void OnBtnClickEvent() override;
    void ProcessDestroy() override;

private:
    bool m_Subscribed = false;
};
