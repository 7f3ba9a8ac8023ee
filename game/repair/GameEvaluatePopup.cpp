/*
 * Presents a car's valuation as a timed show. ProcessStart fills in the fixed texts and starts
 * ShowRoutine, which rolls the price digits, lights the stars, counts the gain and pops the
 * buttons, one after the other. RollDigits stores the price in m_Price, and CountGain later
 * derives gain and percentage from it. Until m_Accept is set at the end of the show, the back key
 * is swallowed. The last stage handles the tutorial step, which may close the popup by itself.
 */
#include "game/repair/GameEvaluatePopup.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/ComNumberScroll.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameUILocalizeView.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

namespace {

namespace ui = engine::ui;

constexpr const char* kRollSound = "_Sounds/gundong";
constexpr const char* kRollEndSound = "_Sounds/gundongjieshu";
constexpr const char* kPopSound = "_Sounds/effect_pop";
constexpr const char* kFlyOutSound = "_Sounds/effect_flyout";
constexpr const char* kYearUnitKey = "txt_units_year";
constexpr const char* kKmUnitKey = "txt_units_km";
constexpr const char* kEndButtonKey = "txt_btn_end_repair";
constexpr int kStarCount = 5;
constexpr engine::Color kGrey{189.0f / 255.0f, 189.0f / 255.0f, 189.0f / 255.0f, 1.0f};
constexpr engine::Color kLossRed{0.9f, 0.2f, 0.2f, 1.0f};

// The tutorial steps at which the evaluation speaks up: the analytics event, and the step it moves to.
struct TutorialRow {
    int step;
    const char* event;
    int nextStep;  // 0: stays
};
// A step without a row here sends no event and stays as it is. RunTutorialStep treats 20000
// specially, as it waits for the hand popup before moving on.
constexpr TutorialRow kTutorialRows[] = {
    {20000, "F_Repair_01_price_show", 30000}, {30002, "F_Message_01_submit", 0},
    {60000, "F_Repair_02_price_show", 70000}, {70001, "F_Message_Repair_02_finish", 0},
    {87000, "RG_FitRepair_done", 88000},
};
constexpr const char* kFirstPriceCheckEvent = "F_Repair_01_price_ck";
constexpr const char* kSecondPriceCheckEvent = "F_Repair_02_price_ck";

// A looping sound goes on until the Main layer is stopped, so each caller that passes true has to
// pair it with StopSoundByLayer.
void PlayMain(const char* sound, bool loop = false) {
    JubSoundManager::Instance()->PlaySound(sound, SoundLayer::Main, loop, nullptr, 1.0f, 0.0f);
}

std::string Compact(double value) {
    return JubKeys::GetStringStr(value);
}

// Builds a one-digit window: the mask shows a 60 by 100 cell of a strip holding two groups of the
// digits 0 to 9. Digit d sits at y = -100 * d, so 7 is at -700. ComNumberScroll gets the strip and
// both groups to move.
ui::Node DigitColumn(int index) {
    ui::Node column = ui::Panel(engine::Format("Digit_{0}", index)).Size(60, 100).With<engine::Mask>();
    ui::Node strip = ui::Panel("GroupRoot").Stretch();
    for (int g = 0; g < 2; ++g) {
        ui::Node group = ui::Panel(engine::Format("Group_{0}", g)).Size(60, 100);
        for (int d = 0; d < 10; ++d)
            group.Add(ui::Text(engine::Format("Num_{0}", d), std::to_string(d), 56).Size(60, 100).Pos(0, -100.0f * d));
        strip.Add(group);
    }
    column.Add(strip);
    auto* roller = column.go()->AddComponent<ComNumberScroll>();
    roller->GroupRoot.Reset(strip.go()->transform());
    // Groups are found by child index, so the strip must hold nothing else before them.
    for (int g = 0; g < 2; ++g) roller->NumberGroups.emplace_back(strip.go()->transform()->GetChild(g));
    roller->OffsetSpace = 0;
    return column;
}

}  // namespace

// Reads the columns from left to right, so unused leading columns contribute their digits too. A
// missing column is left out and shortens the string.
std::string GameEvaluatePopup::ShownDigits() const {
    std::string digits;
    for (const auto& column : tScrolls)
        if (column) digits += std::to_string(column->ShownNumber());
    return digits;
}

void GameEvaluatePopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    // Without a car no text is filled in and ShowRoutine is not started.
    if (!SelfCar) return;
    GameData& data = GameData::Instance();
    // May be null for a type missing from the sheet: the name then comes from the car itself, and
    // the level icon and description are left alone.
    const auto config = data.AllCarConfigurationDic.get(SelfCar->Type);
    CarGld = data.CurCarTypeGldDic.get(SelfCar->Type);
    if (NameText) NameText->SetText(GameLocalization::Get(config ? config->NameKey() : SelfCar->NameKey()));
    if (LevelIcon && config) {
        LevelIcon->SetSprite(engine::Sprite::Load(engine::Format(LevelIconPath, config->Level)));
        if (LevelIcon->sprite()) LevelIcon->SetNativeSize();
    }
    // StarColors[0] is the unlit colour; LightStars switches to StarColors[1].
    for (auto& star : StarImages)
        if (star) star->SetColor(StarColors[0]);
    if (PriceText) PriceText->SetText(Compact(SelfCar->GetPrice));
    if (BenifitText) BenifitText->SetText("0");
    // Hides the percentage through its parent, the same node that CountGain scales back up.
    if (PercentText && PercentText->transform()->parent()) PercentText->transform()->parent()->SetLocalScale(glm::vec3(0.0f));
    const int years = SelfCar->CarStar ? SelfCar->CarStar->Years : 0;
    const int km = SelfCar->CarStar ? SelfCar->CarStar->Km : 0;
    if (YearText)
        YearText->SetText(engine::Format(YearFormat, years, GameLocalization::Get(kYearUnitKey), km,
                                         GameLocalization::Get(kKmUnitKey)));
    if (DesText && config) DesText->SetText(GameLocalization::Get(config->DesKey()));
    engine::StartRoutine(this, ShowRoutine());
}

void GameEvaluatePopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    // Closed only once the show has run.
    handleBackEvent = m_Accept;
}

// Returning true before m_Accept is set marks the key as handled, so the popup stays open during
// the show.
bool GameEvaluatePopup::ProcessBackKeyEvent() {
    if (m_Accept) return JubPopupBase::ProcessBackKeyEvent();
    return true;
}

void GameEvaluatePopup::ClickChildBtn(const std::string& pName) {
    if (pName == EndRepairBtn) ClosePopup();
}

void GameEvaluatePopup::ClosePopup() {
    const int step = GameData::CurFtueStep.Get();
    // RunTutorialStep moves 60000 on to 70000 at the end of the show, so a close normally meets
    // 70000; 60000 covers a close before that.
    if (step == 70000 || step == 60000) JubAnalysisManager::SendEvent(kSecondPriceCheckEvent);
    JubPopupBase::ClosePopup();
}

// The order matters: CountGain needs the m_Price that RollDigits sets. The two flags go up before
// RunTutorialStep because that may wait a long time for the hand popup, and the back key should
// work by then.
engine::Routine GameEvaluatePopup::ShowRoutine() {
    co_await RollDigits();
    co_await LightStars();
    co_await CountGain();
    co_await PopButtons();
    m_Accept = true;
    handleBackEvent = true;
    co_await RunTutorialStep();
}

// Starts the columns at the digits of BuyPrice, then rolls them to the car's current price, units
// first. Signs are dropped in both numbers.
engine::Routine GameEvaluatePopup::RollDigits() {
    const std::string listed = std::to_string(std::abs(SelfCar ? SelfCar->BuyPrice : 0));
    const int columns = static_cast<int>(tScrolls.size());
    for (int i = 0; i < columns; ++i) {
        const int fromRight = columns - 1 - i;
        // Aligns the number to the right. With six columns and "4500", column 2 has fromRight 3
        // and takes index 0, the 4, while column 1 gets index -1 and shows 0. A number longer than
        // the columns loses its leading digits: 1234567 would show 234567.
        const int at = static_cast<int>(listed.size()) - 1 - fromRight;
        if (tScrolls[static_cast<size_t>(i)]) tScrolls[static_cast<size_t>(i)]->InitNumber(at >= 0 ? listed[static_cast<size_t>(at)] - '0' : 0);
    }
    // The buttons stay at scale 0 until PopButtons.
    for (auto& button : Btns)
        if (button) button->transform()->SetLocalScale(glm::vec3(0.0f));
    PlayMain(kRollSound, true);

    // Worked out once and kept, so the gain counted later matches the digits rolled here.
    m_Price = SelfCar ? GameData::Instance().CarReallyPrice(*SelfCar) : 0;
    const std::string text = std::to_string(std::abs(m_Price));
    // Runs from right to left with 0.2 seconds between columns, so the rolls overlap like a wave.
    for (int i = columns - 1; i >= 0; --i) {
        ComNumberScroll* column = tScrolls[static_cast<size_t>(i)].Get();
        if (!column) continue;
        const int fromRight = columns - 1 - i;
        const int at = static_cast<int>(text.size()) - 1 - fromRight;
        if (at >= 0) {
            column->SetFinalNumber(text[static_cast<size_t>(at)] - '0', 1.0f);
            co_await engine::Seconds(0.2);
        } else {
            // A column beyond the price may still show a digit of a longer BuyPrice. Going from
            // 12000 to 9800, the leading 1 has to become a 0, which is then greyed as padding.
            column->InitNumber(0);
            for (engine::Text* digit : column->gameObject()->GetComponentsInChildren<engine::Text>(true)) digit->SetColor(kGrey);
        }
    }
    // Stopped before the end sound starts, as both use the Main layer and a later stop would cut
    // the end sound off.
    JubSoundManager::Instance()->StopSoundByLayer(SoundLayer::Main);
    PlayMain(kRollEndSound);
    co_await engine::Seconds(1.0);
}

// Lights as many stars as the car has, limited by the images there are; a car without CarStar gets
// none. Each star takes 0.2 seconds, so three stars last 0.7 seconds with the closing pause.
engine::Routine GameEvaluatePopup::LightStars() {
    const int stars = SelfCar && SelfCar->CarStar ? SelfCar->CarStar->Star : 0;
    for (int j = 0; j < static_cast<int>(StarImages.size()) && j < stars; ++j) {
        engine::Image* star = StarImages[static_cast<size_t>(j)].Get();
        if (!star) continue;
        PlayMain(kPopSound);
        engine::Tween::Scale(star->transform(), 1.3f, 0.1f).SetEase(engine::Ease::OutQuad);
        co_await engine::Seconds(0.1);
        // The colour changes at the peak of the pulse, between growing to 1.3 and shrinking back.
        star->SetColor(StarColors[1]);
        ++m_StarsLit;
        engine::Tween::Scale(star->transform(), 1.0f, 0.1f).SetEase(engine::Ease::InQuad);
        co_await engine::Seconds(0.1);
    }
    co_await engine::Seconds(0.1);
}

// Gain is the valuation minus GetPrice, the sum paid, and not BuyPrice, from which the digits
// started. The percentage is rounded down: 3500 for a car that cost 3000 gives 16, while 2990
// gives -1, because -0.33 goes down to the next whole number.
engine::Routine GameEvaluatePopup::CountGain() {
    PlayMain(kRollSound, true);
    const int paid = SelfCar ? SelfCar->GetPrice : 0;
    m_Gain = m_Price - paid;
    // A gain of zero is not a loss and keeps the colour and word already set.
    if (m_Gain < 0) {
        if (BenifitText) BenifitText->SetColor(kLossRed);
        m_Word = LossWord;
    }
    // The tween holds its own reference to the text and tests it at each step, since the text may
    // be destroyed while the count runs.
    engine::Ref<engine::Text> benefit = BenifitText;
    engine::Tween::Value(gameObject(), 0.0f, static_cast<float>(m_Gain), 1.0f, [benefit](float v) {
        if (!benefit) return;
        // Cut towards zero before the sign is chosen, so -0.4 shows as "0" and not "-0".
        const double whole = std::trunc(static_cast<double>(v));
        benefit->SetText((whole < 0 ? "-" : "") + Compact(std::abs(whole)));
    });
    co_await engine::Seconds(1.0);
    // Writes the exact integer at the end: the tween works in floats, which can't hold every whole
    // number above 16777216, and its last step need not fall before this wait ends.
    if (BenifitText) BenifitText->SetText((m_Gain < 0 ? "-" : "") + Compact(std::abs(m_Gain)));

    JubSoundManager::Instance()->StopSoundByLayer(SoundLayer::Main);
    // A car bought for nothing has no percentage to show; 0 % rather than a division by zero.
    m_Percent = paid != 0 ? static_cast<int>(std::floor(static_cast<double>(m_Gain) / paid * 100.0)) : 0;
    if (PercentText) {
        PercentText->SetText(
            GameLocalization::Format(PercentFormat, m_Percent, GameLocalization::Get(m_Word)));
        // Jumps from the hidden scale of 0 to 3, then shrinks to 1, so the percentage seems to
        // land on the popup.
        if (engine::Transform* parent = PercentText->transform()->parent()) {
            parent->SetLocalScale(glm::vec3(3.0f));
            engine::Tween::Scale(parent, 1.0f, 0.2f).SetEase(engine::Ease::InQuad);
        }
    }
    PlayMain(kFlyOutSound);
    co_await engine::Seconds(0.4);
}

engine::Routine GameEvaluatePopup::PopButtons() {
    for (size_t k = 0; k < Btns.size(); ++k) {
        if (!Btns[k]) continue;
        PlayMain(kPopSound);
        engine::Tween::Scale(Btns[k]->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
        // The pause grows with the index: 0 after the first button, 0.15 seconds after the second,
        // 0.3 after the third. The wait after the loop lets the last pop finish.
        co_await engine::Seconds(0.3 * static_cast<double>(k) * 0.5);
    }
    co_await engine::Seconds(0.3);
}

namespace {
constexpr glm::vec3 kEndHandOffset{100.0f, 0.0f, 0.0f};
constexpr float kEndHandRadius = 200.0f;
}  // namespace

// Acts on the row for the current step, if there is one. Step 30002, for example, sends its event
// and stays, while 60000 sends its event and moves to 70000.
engine::Routine GameEvaluatePopup::RunTutorialStep() {
    const int step = GameData::CurFtueStep.Get();
    for (const TutorialRow& row : kTutorialRows) {
        if (row.step != step) continue;
        JubAnalysisManager::SendEvent(row.event);
        if (step == 20000) {
            // The hand popup points at the end button; without it the step moves on at once.
            engine::GameObject* hand = JubDialogManager::CreateNewDialog(FtueHandPopupPath);
            // The wait loop below goes through this reference, which turns empty when the hand
            // popup is destroyed; a raw pointer would dangle. PendingDestroy also ends the wait
            // when destruction is merely scheduled, and a null hand skips it.
            engine::Ref<engine::GameObject> handRef(hand);
            if (auto* tip = hand ? hand->GetComponent<GameFtueHandPopup>() : nullptr)
                tip->SetConfig(Btns.empty() ? nullptr : Btns[0].Get(), kEndHandOffset, kEndHandRadius);
            else if (hand)
                engine::Destroy(hand);
            while (handRef && !handRef->PendingDestroy()) co_await engine::NextFrame();
            JubAnalysisManager::SendEvent(kFirstPriceCheckEvent);
            // Stored before ClosePopup, which reads the current step to choose its analytics
            // event.
            GameData::CurFtueStep.Set(row.nextStep);
            ClosePopup();
        } else if (row.nextStep != 0) {
            GameData::CurFtueStep.Set(row.nextStep);
        }
        break;
    }
}

void GameEvaluatePopup::RegisterTemplate() {
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameEvaluatePopup", 640, 900);
        auto* popup = parts.root.go()->AddComponent<GameEvaluatePopup>();
        popup->popupKey = "GameEvaluatePopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);

        ui::Node name = ui::Text("NameText", "", 40).Size(560, 60).Pos(0, 390);
        ui::Node level = ui::Image("LevelIcon").Size(70, 70).Pos(-260, 390).RaycastTarget(false);
        ui::Node year = ui::Text("YearText", "", 26).Size(560, 40).Pos(0, 335);
        ui::Node des = ui::Text("DesText", "", 24).Size(560, 80).Pos(0, 275).Wrap();
        ui::Node digits = ui::Row("ScrollNumberRoot").Size(480, 100).Pos(0, 160).Spacing(6);
        // The row holds nothing but digit columns, because they are fetched by child index further
        // down.
        for (int i = 0; i < DigitColumns; ++i) digits.Add(DigitColumn(i));
        ui::Node stars = ui::Row("Stars").Size(400, 60).Pos(0, 50).Spacing(16);
        for (int i = 0; i < kStarCount; ++i)
            stars.Add(ui::Image(engine::Format("Star_{0}", i)).Size(56, 56).RaycastTarget(false));
        ui::Node price = ui::Text("PriceText", "", 32).Size(260, 50).Pos(-140, -60);
        ui::Node benefit = ui::Text("BenifitText", "0", 40).Size(260, 60).Pos(140, -60);
        ui::Node percent = ui::Text("PercentText", "", 36).Size(220, 50);
        // The percentage gets a parent of its own because the show scales the parent; placed
        // directly in the content, it would shrink the whole popup content to 0.
        ui::Node percentRoot = ui::Panel("PercentRoot").Size(220, 50).Pos(140, -120).Add(percent);
        ui::Node end = FrameUi::GameButton(EndRepairBtn, "").Size(300, 100).Pos(0, -330);
        end.Add(ui::Text("Text", "", 32).With<GameUILocalizeView>([](GameUILocalizeView& v) { v.key = kEndButtonKey; }));
        end.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(EndRepairBtn); });
        parts.content.Add(name).Add(level).Add(year).Add(des).Add(digits).Add(stars).Add(price).Add(benefit)
            .Add(percentRoot).Add(end);

        popup->NameText.Reset(name.Get<engine::Text>());
        popup->LevelIcon.Reset(level.Get<engine::Image>());
        popup->YearText.Reset(year.Get<engine::Text>());
        popup->DesText.Reset(des.Get<engine::Text>());
        popup->ScrollNumberRoot.Reset(digits.go());
        // Fills tScrolls from left to right; RollDigits relies on the last entry being the units
        // column.
        for (int i = 0; i < DigitColumns; ++i)
            popup->tScrolls.emplace_back(digits.go()->transform()->GetChild(i)->GetComponent<ComNumberScroll>());
        for (int i = 0; i < kStarCount; ++i)
            popup->StarImages.emplace_back(stars.go()->transform()->GetChild(i)->GetComponent<engine::Image>());
        popup->PriceText.Reset(price.Get<engine::Text>());
        popup->BenifitText.Reset(benefit.Get<engine::Text>());
        popup->PercentText.Reset(percent.Get<engine::Text>());
        // The end button has to stay first in Btns, as the tutorial hand points at Btns[0].
        popup->Btns.emplace_back(end.go());
        return parts.root.go();
    });
}
