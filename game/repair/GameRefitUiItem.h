#pragma once
// One tile of the refit screen: a part of the selected group (or the clean tile that returns the group to
// its factory part) with its icon, owned units, price and selection mark. Tapping it previews the part
// through RefitSelectItemAc; a purchase refreshes every tile through RefitRefreshItemAc.

#include <array>
#include <memory>
#include <string>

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

class PartData;

class GameRefitUiItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRefitUiItem";
    static constexpr const char* BuyPopupPath = "_Popup/GameRefitBuyPopup";

    std::shared_ptr<PartData> SelfData;
    engine::Ref<engine::GameObject> NormalUiRoot;
    engine::Ref<engine::GameObject> CleanUiRoot;
    engine::Ref<engine::Image> ImageBg;
    std::array<std::shared_ptr<engine::Sprite>, 2> SpriteBg;
    engine::Ref<engine::Image> ImageIcon;
    std::array<engine::Color, 2> ColorName{engine::Color::white(), engine::Color(0.96f, 0.72f, 0.18f, 1.0f)};
    engine::Ref<engine::Text> TextAmount;
    engine::Ref<engine::GameObject> SelectUi;
    engine::Ref<engine::GameObject> CostUiRoot;
    engine::Ref<engine::Text> CostPriceText;
    engine::Ref<engine::Image> CostPriceImage;
    bool IsSelect = false;

    static GameRefitUiItem* Create(std::shared_ptr<PartData> pPart, engine::Transform* pParent);
    void Init(std::shared_ptr<PartData> pPart);
    void OnItemRefreshEvent();
    void UpdateAmount();
    void SetSelectState();
    void DestroyUi();
    void ClickChildBtn(const std::string& pName);
    void ProcessClick();
    void OnSelectItemEvent(std::shared_ptr<PartData> pPart);

    static void RegisterTemplate();

    void OnDestroy() override;

private:
    void Subscribe(bool pOn);
    bool m_Subscribed = false;
};
