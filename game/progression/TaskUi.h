#pragma once
// The layout shared by the task screen's rows (task, achievement, all-tasks bonus): a description, a
// progress bar with its "n / N", reward texts and one object per state of which only the current shows.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace TaskUi {

constexpr float RowWidth = 700.0f;
constexpr float RowHeight = 110.0f;

struct RowParts {
    explicit RowParts(engine::ui::Node r) : root(std::move(r)) {}
    engine::ui::Node root;
    std::vector<engine::ui::Node> stateNodes;
    std::vector<engine::Ref<engine::GameObject>> states;
    engine::Image* stateIcon = nullptr;
    engine::Image* stateIcon2 = nullptr;
    engine::Image* filled = nullptr;
    engine::Image* progressBg = nullptr;
    engine::Text* progressTxt = nullptr;
    engine::Text* desTxt = nullptr;
};

RowParts BuildRow(const std::string& name, int stateCount);
// An icon of the currency with a text "Txt" beside it, at x on the row.
engine::ui::Node RewardText(const std::string& name, const std::string& currency, float x);
engine::ui::Node RvButton(const std::string& name, const std::string& labelKey);
engine::ui::Node StateLabel(const std::string& key);
void SetStateColors(std::vector<engine::Color>& icon1, std::vector<engine::Color>& icon2,
                    std::vector<engine::Color>& text, std::vector<engine::Color>& progress);
// Colour k of the pair; nothing when either is missing.
void Tint(engine::Graphic* graphic, const std::vector<engine::Color>& colors, size_t k);
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& states, int state);
// The bar filled to progress / need and its "n / N" (n kept within 0..N); the share, 1 when nothing is needed.
float ShowProgress(engine::Image* filled, engine::Text* text, int progress, int need);

}  // namespace TaskUi
