#pragma once
// An owned car in a list of the buyer-orders screen: on an order's page (`Customer`) with its sell price
// and the order's terms met or not, in the recycle list (`Recyle`) with its recycle price and the
// recycle routine, which asks in a popup and then returns the car's refit parts and pays.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class CarData;
class CarParameterItem;

enum class SellCarState { Recyle = 0, Customer = 1 };

class GameSellCarItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameSellCarItem";
    static constexpr const char* RecyclePrefabPath = "_Popup/GameSellCarItem2";
    static constexpr const char* RecycleTipsPopupPath = "_Popup/GameCarSellRecycleTipsPopup";
    static constexpr const char* LevelIconPath = "_carlevel/ico_carLevel_{0}_s";
    static constexpr const char* SellPriceBtn = "SellPriceBtn";
    static constexpr const char* RecyclePriceBtn = "RecyclePriceBtn";
    static constexpr float RecycleShare = 0.8f;

    std::shared_ptr<CarData> SelfCar;
    SellCarState SelfSellState = SellCarState::Customer;
    int CarScore = 0;
    engine::Ref<engine::Text> CarName;
    engine::Ref<engine::Text> CarScoreTxt;
    engine::Ref<engine::Text> CarProperty;
    engine::Ref<engine::Text> CarYear;
    engine::Ref<engine::Text> CarKm;
    engine::Ref<engine::Image> CarIcon;
    engine::Ref<engine::Image> CarLevel;
    // 0 the sell button, 1 the recycle button.
    std::vector<engine::Ref<engine::GameObject>> Btns;
    // 0 the sell price, 1 the recycle price.
    std::vector<engine::Ref<engine::Text>> Prices;
    int CarSellPrice = 2000;
    int popvalue = 0;
    int Gemvalue = 0;
    engine::Ref<engine::Transform> ParmParent;
    bool IsRecycle = false;
    // Set once this item's car was recycled: no later press pays again.
    bool Recycled = false;

    // An item named after the car's serial number ("SellCar_5") under `parent`.
    static GameSellCarItem* Create(engine::Transform* parent, std::shared_ptr<CarData> car, SellCarState mode);
    void InitUI(std::shared_ptr<CarData> car, SellCarState mode);
    void ClickBtn(const std::string& pName);
    engine::Routine RecycyleCar();
    void RecylceRefit();
    std::vector<CarParameterItem*> Rows() const;
    // The recycle price of a car: 80 % of its sell price, in single precision.
    static int RecyclePriceOf(const CarData& car);
    static void RegisterTemplate();
};

// Takes a car out of the player's cars; when it was the car to work on, the first other car with repair
// work left becomes it.
void RemoveOwnedCar(const std::shared_ptr<CarData>& car);
