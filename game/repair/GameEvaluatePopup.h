#pragma once
// The evaluation after a repair: the car's name, class, age and mileage, a row of digit columns rolling
// from the listed price to the evaluated selling price, one star per condition star, and the gain or loss
// against the price paid with its percentage. It takes no input until its show has run; during the
// tutorial it points at the end button and moves the tutorial on.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class CarData;
class ComNumberScroll;
class CurGLD;

class GameEvaluatePopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameEvaluatePopup";
    static constexpr const char* EndRepairBtn = "EndRepairBtn";
    static constexpr const char* FtueHandPopupPath = "_Popup/GameFtueHandPopup";
    static constexpr const char* GainWord = "txt_evaluate_gain";
    static constexpr const char* LossWord = "txt_evaluate_loss";
    static constexpr const char* PercentFormat = "txt_evaluate_percent";
    static constexpr const char* YearFormat = "{0}{1}{2}{3}";
    static constexpr const char* LevelIconPath = "_carlevel/ico_carLevel_{0}";
    static constexpr int DigitColumns = 7;

    std::shared_ptr<CarData> SelfCar;
    std::vector<engine::Ref<engine::GameObject>> Btns;
    engine::Ref<engine::GameObject> ScrollNumberRoot;
    std::vector<engine::Ref<ComNumberScroll>> tScrolls;
    engine::Ref<engine::Text> NameText, YearText, DesText, PriceText, BenifitText, PercentText;
    engine::Ref<engine::Image> LevelIcon;
    std::vector<engine::Ref<engine::Image>> StarImages;
    // [0] unlit, [1] lit.
    std::vector<engine::Color> StarColors{engine::Color(0.35f, 0.35f, 0.35f, 1.0f),
                                          engine::Color(1.0f, 0.82f, 0.25f, 1.0f)};
    std::shared_ptr<CurGLD> CarGld;

    // ---- What the run shows (read by the front end) ----
    int EvaluatedPrice() const { return m_Price; }
    int Gain() const { return m_Gain; }
    const std::string& Word() const { return m_Word; }
    int Percent() const { return m_Percent; }
    int StarsLit() const { return m_StarsLit; }
    bool AcceptsInput() const { return m_Accept; }
    // The digits the columns show, leftmost first.
    std::string ShownDigits() const;

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClickChildBtn(const std::string& pName) override;
    void ClosePopup() override;
    bool ProcessBackKeyEvent() override;

    static void RegisterTemplate();

private:
    engine::Routine ShowRoutine();
    engine::Routine RollDigits();
    engine::Routine LightStars();
    engine::Routine CountGain();
    engine::Routine PopButtons();
    engine::Routine RunTutorialStep();

    int m_Price = 0;
    int m_Gain = 0;
    int m_Percent = 0;
    int m_StarsLit = 0;
    std::string m_Word = GainWord;
    bool m_Accept = false;
};
