#pragma once
// One owned car in the all-cars list "_Popup/GameAllCarsItem": grade badge and title bar, name, picture,
// score and the marks of its state; a tap ("ShowCarMsg") takes the list down into the car's tab.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class CarData;

class GameAllCarsItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameAllCarsItem";
    static constexpr const char* NameFormat = "GameAllCarsItem_{0}";
    static constexpr const char* ShowCarMsg = "ShowCarMsg";

    std::shared_ptr<CarData> SelfCar;
    // [0] the current car, [1] needs preparation, [2] ready, [3] rent state 1 or 3, [4] rent state 2.
    std::array<engine::Ref<engine::GameObject>, 5> CarStates;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::Image> LevelIcon;
    engine::Ref<engine::Image> LevelIconBG;
    engine::Ref<engine::Image> ImageBg;
    // [0] the current car, [1] any other.
    std::array<std::shared_ptr<engine::Sprite>, 2> ImageSprites;
    bool IsSelect = false;

    static GameAllCarsItem* Create(const std::shared_ptr<CarData>& pCar, engine::Transform* pParent);
    void Init();
    // The car's grade family: no "+", "SS" and "SSS" count as "S".
    std::string LevelType() const;
    void SetIcon();
    void UpdateSelectState();
    void UpdateIcon();
    void ShowType(const std::string& Type);
    void SetLayoutType(bool pShow);
    void ClickBtn(const std::string& pName);

    // Floor of base × condition (an integer product) × 0.01, plus the fitted parts' scores, over the three
    // property keys; a car without a wear record counts as unworn.
    static int CarScore(const CarData& car);

    void OnDestroy() override;

    static void RegisterTemplate();

private:
    bool subscribed_ = false;
};
