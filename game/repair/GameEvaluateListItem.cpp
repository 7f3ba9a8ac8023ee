/*
 * Creates a score row from a template and animates its two bars and its number. Create fills the
 * row through InitUI, which shows zeros; UpdateUI then runs a tween that calls ShowValues with a
 * fraction from 0 to 1. ShowValues keeps the values on show in PreScore and PreAdd, so a later
 * UpdateUI carries on from there.
 */
#include "game/repair/GameEvaluateListItem.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/state/CarData.h"

// Returns null if the template can't be loaded. The row shares ownership of the car and reads its
// condition at each animation step.
GameEvaluateListItem* GameEvaluateListItem::Create(const std::string& pType, int pBaseScore, int pAddScore,
                                                   std::shared_ptr<CarData> carData, engine::Transform* tParent) {
    RegisterTemplate();
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    auto* item = engine::Instantiate(prefab, tParent)->GetComponent<GameEvaluateListItem>();
    item->SelfCar = std::move(carData);
    item->InitUI(pType, pBaseScore, pAddScore);
    return item;
}

void GameEvaluateListItem::InitUI(const std::string& pType, int pScoreValue, int pAddValue) {
    ScoreType = pType;
    ScoreValue = pScoreValue;
    AddValue = pAddValue;
    if (NameTxt) NameTxt->SetText(GameLocalization::Get(engine::Format(NameKeyFormat, pType)));
    if (ScoreTxt) ScoreTxt->SetText("0");
    if (FillAmountScore) FillAmountScore->SetFillAmount(0);
    if (FillAmountaddition) FillAmountaddition->SetFillAmount(0);
}

void GameEvaluateListItem::UpdateUI(float pAnimTime) {
    // The new tween has the same owner, so a call in mid-animation replaces the running tween
    // instead of competing with it.
    if (FillAmountaddition) engine::Tween::Kill(FillAmountaddition->gameObject());
    // Copied because ShowValues overwrites PreScore and PreAdd at each step; interpolating from
    // the live fields would compound.
    const float startScore = PreScore, startAdd = PreAdd;
    engine::Object* owner = FillAmountaddition ? static_cast<engine::Object*>(FillAmountaddition->gameObject())
                                               : static_cast<engine::Object*>(gameObject());
    engine::Tween::Value(owner, 0.0f, 1.0f, pAnimTime,
                         [this, startScore, startAdd](float f) { ShowValues(f, startScore, startAdd); });
}

// The car's condition scales the score but not the bonus. At fraction 1 with score 150, bonus 50
// and condition 80, the score bar fills to 150 / 250 * 0.8 = 0.48, the bonus bar to 0.48 + 0.2 =
// 0.68, and the text reads 120 followed by (+50).
void GameEvaluateListItem::ShowValues(float pFraction, float pStartScore, float pStartAdd) {
    PreScore = pStartScore + (static_cast<float>(ScoreValue) - pStartScore) * pFraction;
    PreAdd = pStartAdd + (static_cast<float>(AddValue) - pStartAdd) * pFraction;
    const float condition = SelfCar ? static_cast<float>(SelfCar->ConditionPercent()) : PercentFactor;
    const float base = PreScore / MaxFactor * condition / PercentFactor;
    if (FillAmountScore) FillAmountScore->SetFillAmount(base);
    if (FillAmountaddition) FillAmountaddition->SetFillAmount(base + PreAdd / MaxFactor);
    if (!ScoreTxt) return;
    // Tests the target, not the animated value, so the suffix is there from the start as (+0) and
    // counts up.
    const std::string bonus = AddValue > 0 ? engine::Format(BonusFormat, std::floor(PreAdd)) : std::string();
    // Rounded down before formatting: 63.75 shows as 63, where F0 alone would give 64.
    ScoreTxt->SetText(engine::Format("{0:F0}{1}", std::floor(PreScore * condition / PercentFactor), bonus));
}

void GameEvaluateListItem::RegisterTemplate() {
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        namespace ui = engine::ui;
        auto filled = [](const char* name, const char* color) {
            return ui::Image(name).Size(300, 24).Pos(40, 0).Color(color).RaycastTarget(false).With<engine::Image>(
                [](engine::Image& i) {
                    i.SetType(engine::Image::Type::Filled);
                    i.SetFillMethod(engine::Image::FillMethod::Horizontal);
                    i.SetFillAmount(0);
                });
        };
        ui::Node root = ui::Panel("GameEvaluateListItem").Size(560, 50);
        ui::Node name = ui::Text("NameTxt", "", 26).Size(160, 40).Pos(-190, 0);
        ui::Node bonus = filled("FillAmountaddition", "#C0FF00");
        ui::Node score = filled("FillAmountScore", "#4FA3FF");
        ui::Node text = ui::Text("ScoreTxt", "0", 26).Size(120, 40).Pos(230, 0);
        // The bonus bar's fill includes the score part, so it goes in before the score bar, which
        // has the same place and size and covers that part.
        root.Add(name).Add(bonus).Add(score).Add(text);
        auto* item = root.go()->AddComponent<GameEvaluateListItem>();
        item->NameTxt.Reset(name.Get<engine::Text>());
        item->ScoreTxt.Reset(text.Get<engine::Text>());
        item->FillAmountScore.Reset(score.Get<engine::Image>());
        item->FillAmountaddition.Reset(bonus.Get<engine::Image>());
        return root.go();
    });
}
