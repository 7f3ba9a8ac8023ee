#pragma once
// The popularity (shop) level reached by the stored popularity, and the level badge that shows it: the
// level number, the progress within the level as text and bar, animated when popularity is gained, after
// which the lot checks for a level-up.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class Text;
}
class CarPopularityLevelGLD;
class GameProgressBar;

class GameCurPopularityLevel : public engine::Component {
public:
    static constexpr float LevelJumpDelay = 1.5f;
    static constexpr float LevelCheckDelay = 1.5f;

    // Raised by a currency bar after it stored a change: currency name, the amount before the change.
    static engine::Event<const std::string&, float> UpdateCurPopularityLevelAc;

    // Null while the popularity is below the first level.
    static std::shared_ptr<CarPopularityLevelGLD> GetCurPopGld();
    // 0 while the popularity is below the first level.
    static int CarPopularityLevel();
    // The row the rule gives for an amount: the last whose threshold is not above it.
    static std::shared_ptr<CarPopularityLevelGLD> RowFor(float amount);
    // The main UI's badge.
    static engine::ui::Node BuildBadge();

    engine::Ref<engine::Text> levelTxt;
    engine::Ref<GameProgressBar> ProgressBar;
    engine::Ref<engine::Text> ProgressText;

    void UpdateLevelTxt();
    void UpdateLevelTxt(float oldvalue);
    void OnCurrencyChangedEvent(const std::string& pCurrency, float oldvalue);

    void Awake() override;
    // The sheets load after the main UI is built: shows the state again once they are in.
    void Start() override { UpdateLevelTxt(); }
    void OnDestroy() override;

private:
    void ShowProgress(float value, const CarPopularityLevelGLD& row, bool whole);
    bool subscribed_ = false;
};
