/*
 * Holds a row's target values, the values now on show and the references to the widgets that
 * display them.
 */
#pragma once
// A property row of the car details view: label, a score bar with its bonus part, and the score text.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class CarData;

class GameEvaluateListItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameEvaluateListItem";
    static constexpr const char* NameKeyFormat = "txt_property_{0}";
    static constexpr const char* BonusFormat = "<color=#C0FF00>(+{0:F0})</color>";

    engine::Ref<engine::Text> NameTxt, ScoreTxt;
    engine::Ref<engine::Image> FillAmountScore, FillAmountaddition;
    std::string ScoreType;
    int ScoreValue = 0;
    // Bonus on top of ScoreValue; the bonus text appears for values above 0.
    int AddValue = 0;
    // The score and, below, the bonus as last drawn, before the condition is applied; the next
    // UpdateUI starts from them.
    float PreScore = 0;
    float PreAdd = 0;
    bool Inited = false;
    // May be null, in which case the score counts at 100 percent condition.
    std::shared_ptr<CarData> SelfCar;

    static GameEvaluateListItem* Create(const std::string& pType, int pBaseScore, int pAddScore,
                                        std::shared_ptr<CarData> carData, engine::Transform* tParent);
    void InitUI(const std::string& pType, int pScoreValue, int pAddValue);
    void UpdateUI(float pAnimTime);

    static void RegisterTemplate();

private:
    static constexpr float PercentFactor = 100;
    // The score that fills a bar completely at full condition: 125 gives half a bar.
    static constexpr float MaxFactor = 250;
    void ShowValues(float pFraction, float pStartScore, float pStartAdd);
};
