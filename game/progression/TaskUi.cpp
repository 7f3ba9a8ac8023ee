/*
 * Builds the common row of the task screen and supplies the small helpers that fill it in.
 * BuildRow creates the nodes and hands back both the nodes and direct pointers to the components
 * that change later. SetStateColors, Tint, ShowOnly and ShowProgress then work on those parts,
 * with a state number picking the colour or the object to show. No state is kept between calls.
 */
#include "game/progression/TaskUi.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubKeys.h"
#include "game/platform/JubAdsBtnRv.h"

namespace TaskUi {

namespace ui = engine::ui;

RowParts BuildRow(const std::string& name, int stateCount) {
    RowParts parts(ui::Image(name).Size(RowWidth, RowHeight).Color("#F4F1EA"));
    ui::Node icon = ui::Image("StateIcon").Size(20, RowHeight - 20).Pos(-RowWidth / 2 + 20, 0).Color("#B0B0B0");
    ui::Node icon2 = ui::Image("StateIcon2").Size(RowWidth - 60, 4).Pos(0, -RowHeight / 2 + 6).Color("#B0B0B0");
    ui::Node des = ui::Text("DesTxt", "", 26).Size(380, 40).Pos(-130, 28).Align(engine::TextAnchor::MiddleLeft);
    ui::Node fill = ui::Image("FilledImg").Size(320, 18).Color("#5FB85A");
    // The fill amount set by ShowProgress only cuts the picture when the image is of the Filled
    // type.
    fill.Get<engine::Image>()->SetType(engine::Image::Type::Filled);
    ui::Node bar = ui::Image("ProgressImage").Size(320, 18).Pos(-160, -15).Color("#D8D2C4").Add(fill);
    ui::Node progress = ui::Text("ProgressTxt", "", 22).Size(200, 26).Pos(-160, -40);
    parts.root.Add(icon).Add(icon2).Add(des).Add(bar).Add(progress);
    // State objects start hidden and share one place on the row, so a row shows none until
    // ShowOnly picks one. The node and its object are stored at the same index, which is the state
    // number.
    for (int i = 0; i < stateCount; ++i) {
        ui::Node state = ui::Panel("State" + std::to_string(i)).Size(180, 90).Pos(250, 0).Active(false);
        parts.root.Add(state);
        parts.stateNodes.push_back(state);
        parts.states.emplace_back(state.go());
    }
    parts.stateIcon = icon.Get<engine::Image>();
    parts.stateIcon2 = icon2.Get<engine::Image>();
    parts.filled = fill.Get<engine::Image>();
    parts.progressBg = bar.Get<engine::Image>();
    parts.progressTxt = progress.Get<engine::Text>();
    parts.desTxt = des.Get<engine::Text>();
    return parts;
}

ui::Node RewardText(const std::string& name, const std::string& currency, float x) {
    ui::Node icon = ui::Image("Icon", JubKeys::GetCurrencyIcon(currency, "s")).Size(32, 32).Pos(-40, 0);
    ui::Node txt = ui::Text("Txt", "", 22).Size(80, 32).Pos(15, 0).Align(engine::TextAnchor::MiddleLeft);
    return ui::Panel(name).Size(120, 40).Pos(x, -25).Add(icon).Add(txt);
}

ui::Node RvButton(const std::string& name, const std::string& labelKey) {
    ui::Node rv = ui::Image(name).Size(180, 70).Color("#2EA043").Add(FrameUi::Caption(GameLocalization::Get(labelKey)));
    rv.With<JubAdsBtnRv>([&](JubAdsBtnRv& b) { b.buttonName = name; });
    return rv;
}

ui::Node StateLabel(const std::string& key) { return ui::Text("StateTxt", GameLocalization::Get(key), 24).Size(180, 60); }

// Each list gets two colours, index 0 the grey or dark one and index 1 the green one; Tint takes
// that index as k.
void SetStateColors(std::vector<engine::Color>& icon1, std::vector<engine::Color>& icon2,
                    std::vector<engine::Color>& text, std::vector<engine::Color>& progress) {
    const engine::Color grey(0.69f, 0.69f, 0.69f, 1.0f);
    const engine::Color green(0.37f, 0.72f, 0.35f, 1.0f);
    const engine::Color dark(0.2f, 0.2f, 0.2f, 1.0f);
    icon1 = {grey, green};
    icon2 = {grey, green};
    text = {dark, green};
    progress = {engine::Color(0.85f, 0.82f, 0.77f, 1.0f), engine::Color(0.78f, 0.9f, 0.76f, 1.0f)};
}

// The returned share is not limited to 1, while the text is: progress 7 of 5 returns 1.4 and reads
// "5 / 5". A need of 0 skips the division and returns 1.
float ShowProgress(engine::Image* filled, engine::Text* text, int progress, int need) {
    const float x = need > 0 ? static_cast<float>(progress) / static_cast<float>(need) : 1.0f;
    if (filled) filled->SetFillAmount(x);
    if (text) text->SetText(engine::Format("{0} / {1}", std::clamp(progress, 0, std::max(0, need)), need));
    return x;
}

void Tint(engine::Graphic* graphic, const std::vector<engine::Color>& colors, size_t k) {
    if (graphic && k < colors.size()) graphic->SetColor(colors[k]);
}

// Exactly the object at index state is turned on; a number outside the list, such as -1, hides
// them all.
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& states, int state) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i]) states[i]->SetActive(static_cast<int>(i) == state);
}

}  // namespace TaskUi
