/*
 * Shows one car as a selectable row and keeps the rows in step through the static SelectAc event.
 * A tap raises the event with the row's car; the subscribed rows, the tapped one included, then
 * compare that car with their own and repaint as selected or plain. The owner sets SelfCar, calls
 * Init to fill and subscribe the row, and raises SelectAc once the rows exist to mark the first
 * choice. ProcessDestroy takes the row off the event again.
 */
#include "game/showroom/GameCarRentSelectItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/showroom/RentUi.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/state/CarData.h"

engine::Event<std::shared_ptr<CarData>> GameCarRentSelectItem::SelectAc;

namespace {
// SelectAc is static and outlives the rows, so a registered reset empties its handler list.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCarRentSelectItem::SelectAc.Clear(); });
    return true;
}();
constexpr const char* kBgSprite = "_rent/bg_select_item_{0}";
}  // namespace

void GameCarRentSelectItem::Init() {
    if (!SelfCar) return;
    if (TextName) TextName->SetText(GameLocalization::Get(SelfCar->NameKey()));
    const bool clear = SelfCar->IsClear();
    // The repair label and the price exclude each other: a clear car shows its rent, another one
    // shows the repair note in the same place.
    if (TextNeedRepair) TextNeedRepair->gameObject()->SetActive(!clear);
    if (TextRentPrice) TextRentPrice->gameObject()->SetActive(clear);
    RentUi::SetCarIcon(ImageIcon.Get(), *SelfCar);
    if (TextRentPrice) {
        TextRentPrice->SetText(engine::Format(RentUi::RentPriceFormat, SelfCar->GetRentPrice()));
        // Emptied first so that a second Init does not list the same texts twice. The unit label
        // is a child of the price, so it is gathered here and changes colour with it.
        TextArrayPrice.clear();
        for (auto* t : TextRentPrice->gameObject()->GetComponentsInChildren<engine::Text>(true))
            TextArrayPrice.emplace_back(t);
    }
    // Clears the flag without repainting; sprite and colours follow with the next SelectAc event.
    IsSelect = false;
    // A repeated Init must not add the handler a second time, since ProcessDestroy removes it
    // once.
    if (!m_Subscribed) {
        m_Subscribed = true;
        SelectAc.Add(this, &GameCarRentSelectItem::OnSelectEvent);
    }
}

void GameCarRentSelectItem::ProcessDestroy() {
    if (m_Subscribed) SelectAc.Remove(this, &GameCarRentSelectItem::OnSelectEvent);
    m_Subscribed = false;
    JubCommButtonView::ProcessDestroy();
}

void GameCarRentSelectItem::OnBtnClickEvent() {
    // A tap on the row already selected raises nothing, so the popup listening to SelectAc does
    // not repeat its repair check for that car.
    if (!IsSelect) SelectAc.Raise(SelfCar);
}

void GameCarRentSelectItem::OnSelectEvent(std::shared_ptr<CarData> pCar) {
    // Cars are matched by BuyCarNum and not by pointer. A null car matches no row, so it deselects
    // them.
    IsSelect = pCar && SelfCar && pCar->BuyCarNum == SelfCar->BuyCarNum;
    // Index 0 is the plain look and 1 the selected one. Each list is checked for length on its
    // own, so a short list leaves that part as it was.
    const size_t i = IsSelect ? 1 : 0;
    if (ImageBg && i < SpriteBg.size()) ImageBg->SetSprite(SpriteBg[i]);
    if (TextName && i < ColorName.size()) TextName->SetColor(ColorName[i]);
    if (i < ColorPrice.size())
        for (auto& t : TextArrayPrice)
            if (t) t->SetColor(ColorPrice[i]);
}

void GameCarRentSelectItem::ShowType(const std::string& pGrade) {
    if (!SelfCar) return;
    // Changes visibility and leaves IsSelect alone, so a selected car can be filtered out of view
    // and still be the choice.
    gameObject()->SetActive(pGrade == "All" || ShowroomCommon::CarGrade(*SelfCar) == pGrade);
}

void GameCarRentSelectItem::RegisterTemplate() {
    namespace ui = engine::ui;
    // Registered ahead of the row template, whose builder loads both sprites by these same names.
    for (int i = 0; i < 2; ++i)
        RentUi::SolidSprite(engine::Format(kBgSprite, i), i == 0 ? "#F4EBDC" : "#F2C65A");
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node icon = ui::Image("ImageIcon").Size(120, 90).Pos(-220, 0);
        ui::Node name = ui::Text("TextName", "", 26).Size(260, 34).Pos(-10, 20);
        ui::Node unit =
            RentUi::Label("TextUnit", GameLocalization::Get(RentUi::PerMinuteKey), 20, 140, 30).Pos(110, 0);
        ui::Node price = ui::Text("TextRentPrice", "", 26).Size(120, 34).Pos(-60, -25).Add(unit);
        ui::Node repair =
            RentUi::Label("TextNeedRepair", GameLocalization::Get(RentUi::NeedRepairKey), 22, 260, 34)
                .Pos(-10, -25)
                .Color("#E8533A");
        ui::Node root = ui::Image("GameCarRentSelectItem")
                            .Size(600, 120)
                            .Sprite(engine::Format(kBgSprite, 0))
                            .Add(icon)
                            .Add(name)
                            .Add(price)
                            .Add(repair);
        auto* item = root.go()->AddComponent<GameCarRentSelectItem>();
        item->buttonName = "GameCarRentSelectItem";
        item->handleNameSignal = false;
        item->ImageBg.Reset(root.Get<engine::Image>());
        for (int i = 0; i < 2; ++i)
            item->SpriteBg.push_back(engine::Resources::Load<engine::Sprite>(engine::Format(kBgSprite, i)));
        item->TextName.Reset(name.Get<engine::Text>());
        item->ImageIcon.Reset(icon.Get<engine::Image>());
        item->TextRentPrice.Reset(price.Get<engine::Text>());
        item->TextNeedRepair.Reset(repair.Get<engine::Text>());
        // Pushed in the order OnSelectEvent indexes them, plain first and selected second; name
        // and price share both colours.
        for (const char* c : {"#3A3A3A", "#FFFFFF"}) {
            engine::Color color;
            engine::Color::TryParseHtmlString(c, color);
            item->ColorName.push_back(color);
            item->ColorPrice.push_back(color);
        }
        return root.go();
    });
}
