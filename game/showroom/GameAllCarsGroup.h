#pragma once
// One group of the all-cars list "_Popup/GameAllCarsGroup": a title bar ("SelectBtn" folds the grid)
// over a grid of car items. Its tag, the group's title, tells the two groups apart.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ContentSizeFitter;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class CarData;
class GameAllCarsItem;

class GameAllCarsGroup : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameAllCarsGroup";
    static constexpr const char* SelectBtn = "SelectBtn";
    // The grid's vertical spacing: full list, tab.
    static constexpr float FullSpacingY = 29.0f;
    static constexpr float TabSpacingY = 290.0f;

    engine::Ref<engine::GameObject> TitleUiRoot;
    engine::Ref<engine::Text> GroupNameText;
    engine::Ref<engine::Transform> ItemParent;
    engine::Ref<engine::Image> StateIcon;
    std::string SelfTag;
    std::vector<std::shared_ptr<CarData>> AllCarDatas;
    std::vector<engine::Ref<GameAllCarsItem>> AllCarItems;
    // [1] refittable, [2] needs preparation.
    std::vector<std::shared_ptr<engine::Sprite>> IconSprites;

    // Named "GameAllCarsGroup_repair" or "_refit" by its tag.
    static GameAllCarsGroup* Create(const std::string& pTag, std::vector<std::shared_ptr<CarData>> pAllCars,
                                    engine::Transform* pParent);
    void Init();
    void OnClickBtn(const std::string& pName);
    void ShowCarTypeCar(const std::string& Type);
    void SetLayoutType(bool pShow);
    // The fitter the relayout routine and the full list drive.
    engine::ContentSizeFitter* Fitter() const;
    bool Relayouting() const { return static_cast<bool>(RefreshContentSizeFitter); }

    static void RegisterTemplate();

private:
    engine::Routine CreateItems();
    engine::Routine WaitContentSizeFitter();
    void RestartRelayout();

    engine::RoutineHandle RefreshContentSizeFitter;
};
