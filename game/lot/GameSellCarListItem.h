/*
 * Declares three components that share one pattern: a template path, a static Create that returns
 * null on failure, and widget references that RegisterTemplate binds. The popup creates a group
 * first, then puts car items or one placeholder into the group's tcarListParent, and finally calls
 * SetUIState. Only the car item holds game data and can start a sale; the placeholder merely leads
 * away from the list.
 */
#pragma once
// The pieces of the sell list: a group of cars with its title, one car with its price, experience, stars
// and select button, and the placeholder of an empty group that leads to the stage campaign.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Text;
class Transform;
class ContentSizeFitter;
}  // namespace engine
class CarData;

// ---------------------------------------------------------------------------------------------------------
class GameSellCarListItemParent : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameSellCarListItemParent";
    static constexpr const char* NormalTitle = "txt_sell_list_normal";
    static constexpr const char* RefitTitle = "txt_sell_list_refit";

    // Indexed by seat: 0 for the normal group, 1 for the refit group.
    engine::Color BgColors[2] = {engine::Color(0.85f, 0.9f, 0.95f, 1.0f), engine::Color(0.98f, 0.9f, 0.7f, 1.0f)};
    engine::Ref<engine::Text> TitleTxt;
    // Parent of the car items or the placeholder. ResizeOnce adds up the heights of its direct
    // children, so anything else placed here counts towards the group's height.
    engine::Ref<engine::Transform> tcarListParent;

    static GameSellCarListItemParent* Create(engine::Transform* tParent);
    void SetUIState(int seat);
    static void RegisterTemplate();

private:
    engine::Routine ResizeOnce();
};

// ---------------------------------------------------------------------------------------------------------
class GameSellCarListItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameSellCarListItem";
    static constexpr const char* RefitTipsPopupPath = "_Popup/GameSellCarListRefitTipsPopup";
    // The placeholder takes the level from the car's configuration row as it stands, plus signs
    // included, and not the shortened result of LevelType.
    static constexpr const char* LevelIconPath = "_carlevel/ico_carLevel_{0}_s";
    static constexpr const char* StockIconPath = "cars/ico_{0}";
    static constexpr const char* SelectBtn = "SelectBtn";
    // Cars with exactly this star count bring up the refit question before they are sold. The
    // popup sorts its groups by a constant of its own with the same value, so the two have to
    // change together.
    static constexpr int RefitStar = 5;
    static constexpr int TutorialSaleStep = 30001;
    static constexpr int TutorialSaleYears = 10;

    // Shared with the owned cars in the save data, so the item can still read its car after the
    // sale has erased that entry.
    std::shared_ptr<CarData> SelfCarType;
    engine::Color StarColors[2] = {engine::Color(1.0f, 0.8f, 0.2f, 1.0f), engine::Color(0.6f, 0.6f, 0.6f, 1.0f)};
    std::vector<engine::Ref<engine::Image>> StarImages;
    // These are background colours, not sprites: index 0 for up to four stars, 1 for five.
    engine::Color BgSprites[2] = {engine::Color::white(), engine::Color(1.0f, 0.93f, 0.75f, 1.0f)};
    engine::Color TextColors[2] = {engine::Color(0.2f, 0.2f, 0.2f, 1.0f), engine::Color(0.7f, 0.4f, 0.0f, 1.0f)};
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Image> LevelIcon;
    engine::Ref<engine::Text> PriceTxt;
    engine::Ref<engine::Text> ExpTxt;
    engine::Ref<engine::GameObject> RefitState;

    static GameSellCarListItem* Create(std::shared_ptr<CarData> pCarType, engine::Transform* pParent);
    void Init(std::shared_ptr<CarData> str);
    void SetIcon();
    void ClickBtn(const std::string& pName);
    std::string LevelType() const;
    static void RegisterTemplate();

private:
    engine::Routine GameSellCar();
    // True from the start of GameSellCar until the question is answered. It guards this one item;
    // the popup's Placed guards the list as a whole.
    bool placing_ = false;
};

// ---------------------------------------------------------------------------------------------------------
class GameSellCarListNoneItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameSellCarListNoneItem";
    static constexpr const char* CurViewPopupPath = "_Popup/GameCurViewPopup";
    static constexpr const char* GotoCurListBtn = "GotoCurListBtn";

    engine::Ref<engine::Text> TitleText;
    engine::Color TitleColors[2] = {engine::Color(0.3f, 0.3f, 0.3f, 1.0f), engine::Color(0.7f, 0.4f, 0.0f, 1.0f)};
    engine::Color BgColors[2] = {engine::Color(0.93f, 0.93f, 0.93f, 1.0f), engine::Color(1.0f, 0.95f, 0.85f, 1.0f)};

    static GameSellCarListNoneItem* Create(engine::Transform* pParent);
    void SetState(int state);
    void ClickBtn(const std::string& pName);
    static void RegisterTemplate();
};
