#pragma once
// One car type of the collection book: grade, name and picture, and either its status ("未解锁",
// "已领取") or the claim button of its 10 gems.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class GamePictorialItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GamePictorialItem";
    static constexpr const char* GetBtn = "GetBtn";
    static constexpr int RewardGem = 10;

    // Index 0 the status label, 1 the claim button.
    std::vector<engine::Ref<engine::GameObject>> BtnState;
    engine::Ref<engine::Text> RewardTxt;
    engine::Ref<engine::Text> stateTxt;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Image> LevelIcon;
    engine::Ref<engine::Image> LevelIconBG;
    std::string SelfCarType;

    static GamePictorialItem* Create(const std::string& pCarType, engine::Transform* pParent);

    void Init(const std::string& str);
    // The grade without any "+"; "SS" and "SSS" count as "S".
    std::string LevelType() const;
    static std::string LevelType(const std::string& pLevel);
    // The title bar of a grade family ("_carlevel/bg_item_titBar_{0}"), drawn on first need; every car
    // list with grade families shares it.
    static std::shared_ptr<engine::Sprite> TitleBar(const std::string& pLevelType);
    void SetBtnState();
    void ClickBtn(const std::string& pName);
    void GetReward();
    void ShowType(const std::string& Type);

    static void RegisterTemplate();

private:
    std::string m_Level;
};
