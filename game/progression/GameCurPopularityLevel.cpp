/*
 * Turns the stored popularity into a level row and keeps a badge in step with it. GameData
 * supplies the current row and RowFor finds the row of an earlier amount, so the two can be
 * compared after a change. A currency event leads to the animated UpdateLevelTxt, whose tweens
 * feed ShowProgress; the overload without arguments sets the same widgets at once. Both read the
 * amount from JubKeys, so a change must be stored before the event is raised.
 */
#include "game/progression/GameCurPopularityLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/state/GameData.h"

engine::Event<const std::string&, float> GameCurPopularityLevel::UpdateCurPopularityLevelAc;

namespace {
// The initialiser runs for its side effect: it registers a reset that drops the handlers of the
// event, which is static and outlives the badges.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCurPopularityLevel::UpdateCurPopularityLevelAc.Clear(); });
    return true;
}();

// On a level-up the old row fills from 1.0 to 1.2 s and the new one from 1.2 to 1.5 s; a plain
// change fills from 1.0 to 1.5 s. Both end as LevelJumpDelay and LevelCheckDelay run out, so these
// values have to be changed together.
constexpr float kFillDelay = 1.0f;
constexpr float kOldFillTime = 0.2f;
constexpr float kNewFillDelay = 1.2f;
constexpr float kNewFillTime = 0.3f;
constexpr float kPlainFillTime = 0.5f;

// Points gained within the row, kept within the row's range.
float WithinRow(float value, const CarPopularityLevelGLD& row) {
    // std::clamp needs an upper bound that is not below the lower one, so a negative Delta counts
    // as 0.
    return std::clamp(value - static_cast<float>(row.CarPopularity), 0.0f, static_cast<float>(std::max(row.Delta, 0)));
}

// A row without a range to the next level (the last one, or a broken sheet) shows as full.
float Fraction(float value, const CarPopularityLevelGLD& row) {
    if (row.Delta <= 0) return 1.0f;
    return std::clamp((value - static_cast<float>(row.CarPopularity)) / static_cast<float>(row.Delta), 0.0f, 1.0f);
}
}  // namespace

std::shared_ptr<CarPopularityLevelGLD> GameCurPopularityLevel::GetCurPopGld() {
    return GameData::LevelGld();
}

int GameCurPopularityLevel::CarPopularityLevel() {
    const auto row = GetCurPopGld();
    return row ? row->Level : 0;
}

std::shared_ptr<CarPopularityLevelGLD> GameCurPopularityLevel::RowFor(float amount) {
    std::shared_ptr<CarPopularityLevelGLD> reached;
    // The scan doesn't stop at the first match, so the last one in list order wins. The list must
    // be in ascending order for that to be the highest row reached; with no match the result is
    // null.
    for (const auto& row : GameData::Instance().AllCarPopularityLevelGLDList)
        if (static_cast<float>(row->CarPopularity) <= amount) reached = row;
    return reached;
}

void GameCurPopularityLevel::Awake() {
    if (!levelTxt) levelTxt.Reset(GetComponent<engine::Text>());
    UpdateCurPopularityLevelAc.Add(this, &GameCurPopularityLevel::OnCurrencyChangedEvent);
    subscribed_ = true;
    UpdateLevelTxt();
}

void GameCurPopularityLevel::OnDestroy() {
    if (subscribed_) UpdateCurPopularityLevelAc.Remove(this, &GameCurPopularityLevel::OnCurrencyChangedEvent);
    subscribed_ = false;
}

void GameCurPopularityLevel::OnCurrencyChangedEvent(const std::string& pCurrency, float oldvalue) {
    if (pCurrency == JubKeys::PopKey) UpdateLevelTxt(oldvalue);
}

void GameCurPopularityLevel::ShowProgress(float value, const CarPopularityLevelGLD& row, bool whole) {
    const float within = WithinRow(value, row);
    // The cast cuts off the fraction while a tween runs: 12.7 points show as 12.
    if (ProgressText)
        ProgressText->SetText(whole ? engine::Format("{0}/{1}", static_cast<int>(within), row.Delta)
                                    : engine::Format("{0}/{1}", within, row.Delta));
    if (ProgressBar) ProgressBar->SetProgress(Fraction(value, row));
}

void GameCurPopularityLevel::UpdateLevelTxt() {
    const auto row = GetCurPopGld();
    if (!row) return;
    if (levelTxt) levelTxt->SetText(engine::Format("{0}", row->Level));
    ShowProgress(JubKeys::GetCurrency(JubKeys::PopKey), *row, false);
}

void GameCurPopularityLevel::UpdateLevelTxt(float oldvalue) {
    const auto now = GetCurPopGld();
    const auto old = RowFor(oldvalue);
    const float amount = JubKeys::GetCurrency(JubKeys::PopKey);
    engine::Ref<GameCurPopularityLevel> self(this);
    if (now) {
        // With no old row, when the amount was below the first level, this counts as a plain
        // change and the number is set at once.
        const bool risen = old && old->Level < now->Level;
        const int level = now->Level;
        if (risen) {
            engine::Tween::DelayedCall(this, LevelJumpDelay, [self, level] {
                if (self && self->levelTxt) self->levelTxt->SetText(engine::Format("{0}", level));
            });
        } else if (levelTxt) {
            levelTxt->SetText(engine::Format("{0}", level));
        }
        engine::Object* owner = ProgressText ? static_cast<engine::Object*>(ProgressText->gameObject())
                                             : ProgressBar ? static_cast<engine::Object*>(ProgressBar->gameObject())
                                                           : nullptr;
        if (owner) {
            // Stops the fills of an earlier change, which would otherwise write to the same text
            // and bar as the new ones.
            engine::Tween::Kill(owner);
            auto step = [self](std::shared_ptr<CarPopularityLevelGLD> row) {
                return [self, row](float v) {
                    if (self) self->ShowProgress(v, *row, true);
                };
            };
            if (risen) {
                // Both tweens run over the whole change and ShowProgress clamps it to each row.
                // Going from 140 to 170 with rows 100 (Delta 50) and 150 (Delta 80), the first
                // fills from 40/50 to 50/50, the second from 0/80 to 20/80. Levels skipped in
                // between aren't shown.
                engine::Tween::Value(owner, oldvalue, amount, kOldFillTime, step(old)).SetDelay(kFillDelay);
                engine::Tween::Value(owner, oldvalue, amount, kNewFillTime, step(now)).SetDelay(kNewFillDelay);
            } else {
                engine::Tween::Value(owner, oldvalue, amount, kPlainFillTime, step(now)).SetDelay(kFillDelay);
            }
        }
    }
    // Scheduled even without a current row or a level-up.
    engine::Tween::DelayedCall(this, LevelCheckDelay, [] { GameCarsSellManager::CurGamePopup(); });
}

engine::ui::Node GameCurPopularityLevel::BuildBadge() {
    namespace ui = engine::ui;
    ui::Node level = ui::Text("LevelTxt", "1", 26).Size(60, 34).Pos(-110, 0).Color("#FFD54F");
    ui::Node fill = ui::Image("Fill").Stretch().Color("#FFD54F").RaycastTarget(false);
    fill.Get<engine::Image>()->SetFillAmount(0.0f);
    ui::Node bar = ui::Image("ProgressBar").Size(120, 14).Pos(0, 0).Color("#555555").RaycastTarget(false).Add(fill);
    ui::Node text = ui::Text("ProgressText", "", 20).Size(110, 30).Pos(110, 0);
    ui::Node badge = ui::Image("LevelBadge")
                         .Size(340, 36)
                         .Pos(0, 596)
                         .Color(engine::Color{0.0f, 0.0f, 0.0f, 0.5f})
                         .RaycastTarget(false)
                         .Add(bar)
                         .Add(text);
    bar.With<GameProgressBar>([&](GameProgressBar& b) { b.ProgressFillImage.Reset(fill.Get<engine::Image>()); });
    badge.Add(level);
    // The bar must already have its GameProgressBar here. levelTxt isn't wired, because Awake
    // takes the Text on the component's own node.
    level.With<GameCurPopularityLevel>([&](GameCurPopularityLevel& c) {
        c.ProgressBar.Reset(bar.Get<GameProgressBar>());
        c.ProgressText.Reset(text.Get<engine::Text>());
    });
    return badge;
}
