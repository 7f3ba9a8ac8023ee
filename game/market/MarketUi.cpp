/*
 * Assembles small node trees for the market's templates and returns them without a parent, so the
 * caller places them. CarInfoWidget builds on Stars and finds the stars again by child name, which
 * ties the two functions to the same "Star1" to "Star5" naming.
 */
#include "game/market/MarketUi.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/market/GameCarMsgItem.h"
#include "game/platform/JubAdsBtnRv.h"

namespace MarketUi {

namespace ui = engine::ui;

ui::Node RvButton(const std::string& name, const std::string& caption) {
    ui::Node button = ui::Image(name).Color("#C0392B").Add(ui::Text("Text", caption, 26));
    button.With<JubAdsBtnRv>([&](JubAdsBtnRv& b) { b.buttonName = name; });
    return button;
}

ui::Node Stars(const std::string& name, float starSize) {
    // The width allows one gap per star: at size 36 the row is 5 * 44 = 220 wide, while the stars
    // and their four gaps take 212.
    ui::Node row = ui::Row(name).Size(5 * (starSize + 8), starSize + 6).Spacing(8);
    for (int i = 1; i <= 5; ++i)
        row.Add(ui::Image("Star" + std::to_string(i)).Size(starSize, starSize).RaycastTarget(false));
    return row;
}

ui::Node CarInfoWidget(GameCarMsgItem*& widget) {
    ui::Node icon = ui::Image("m_Icon").Size(70, 40).Pos(-250, 40).RaycastTarget(false);
    ui::Node name = ui::Text("nametxt", "", 36).Size(400, 50).Pos(0, 40);
    ui::Node des = ui::Text("destxt", "", 24).Size(560, 40).Pos(0, -5);
    ui::Node years = ui::Text("yearstxt", "", 24).Size(200, 40).Pos(0, -45);
    ui::Node km = ui::Text("kmtxt", "", 26).Size(400, 40).Pos(0, -45);
    ui::Node stars = MarketUi::Stars("StarState", 36).Pos(0, -90);
    ui::Node root = ui::Image("CarSpaceFullMsg").Size(620, 230).Color(engine::Color(0, 0, 0, 0.55f)).RaycastTarget(false);
    root.Add(icon).Add(name).Add(des).Add(years).Add(km).Add(stars);
    // The component goes onto the root first, then gets references to the nodes built above.
    widget = root.go()->AddComponent<GameCarMsgItem>();
    widget->m_Icon.Reset(icon.Get<engine::Image>());
    widget->nametxt.Reset(name.Get<engine::Text>());
    widget->destxt.Reset(des.Get<engine::Text>());
    widget->yearstxt.Reset(years.Get<engine::Text>());
    widget->kmtxt.Reset(km.Get<engine::Text>());
    // Filled in name order, so StarState[0] is "Star1".
    for (int i = 1; i <= 5; ++i) widget->StarState.emplace_back(stars.Child("Star" + std::to_string(i)).Get<engine::Image>());
    return root;
}

}  // namespace MarketUi
