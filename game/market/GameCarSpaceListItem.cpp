/*
 * Fills one list row from a market record and keeps an empty space's countdown running. Init
 * stores a copy of the record and its state, then picks one of three looks: lock requirements,
 * empty with timer, or the parked car. Update works from that stored copy each frame, and a tap
 * raises a camera event with the stored index. The selection highlight is also read only in Init,
 * so a change of record, state or selection shows after Init runs again.
 */
#include "game/market/GameCarSpaceListItem.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/CarConfiguration.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

namespace {
constexpr const char* kFameIcon = "Icons/ico_fame_s";
constexpr const char* kGoldIcon = "Icons/icon_dollar_s";
constexpr const char* kCarIcon = "cars/ico_{0}";

// Toggles the component's whole GameObject, not just the component. Callers pass Get() for text
// and image refs to reach this overload, while TimerBG and LockBG are GameObject refs and use the
// one below. Both skip null.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void GameCarSpaceListItem::Init(const CarMarketItem& record, CarSpaceState state) {
    SelfCarSpace = record;
    SelfCarSpaceState = state;
    // Colour slot: 0 for the selected space, 1 for the others. The lock branch later swaps 1 for
    // 2, a slot that BGColors and SeatColors have but titleColors lacks, so title and timer are
    // coloured only here.
    size_t c = record.index == GameSelectCarManager::SelectIndex ? 0 : 1;
    if (BgImage) BgImage->SetColor(BGColors[c]);
    if (nameText) nameText->SetColor(titleColors[c]);
    if (Timertxt) Timertxt->SetColor(titleColors[c]);
    if (Seattxt) {
        Seattxt->SetText(engine::Format("#{0}", record.index + 1));
        Seattxt->SetColor(SeatColors[c]);
    }
    // Both panels start hidden so that a row filled a second time drops its earlier look; the
    // branches below turn on the one they need.
    Show(TimerBG, false);
    Show(LockBG, false);
    const auto& rows = GameData::Instance().AllCarSpaceGldList;
    const bool inTable = record.index >= 0 && record.index < static_cast<int>(rows.size());
    // The lock look needs all three: the UnLock state, an index inside the table and the row's own
    // UnLock flag. The range check must come before the row is read. With the flag off, an UnLock
    // space falls through to the car look at the end.
    if (state == CarSpaceState::UnLock && inTable && rows[static_cast<size_t>(record.index)]->UnLock) {
        const CarSpaceGld& row = *rows[static_cast<size_t>(record.index)];
        Show(nameText.Get(), false);
        Show(LockBG, true);
        Show(locktypeIcon.Get(), true);
        // Shows one requirement at a time, popularity before money. With 40 popularity and a row
        // asking for 100, the row reads "≥ 100" whatever the gold; at 100 popularity the money is
        // compared next. Reaching a threshold exactly counts as met, and with both met the icon
        // gives way to the "can unlock" text.
        if (JubKeys::GetCurrency(JubKeys::PopKey) < static_cast<float>(row.Popularity)) {
            if (locktypeIcon) locktypeIcon->SetSprite(engine::Sprite::Load(kFameIcon));
            if (LockNumtxt) LockNumtxt->SetText(engine::Format("≥ {0}", row.Popularity));
        } else if (JubKeys::GetCurrency(JubKeys::GoldKey) < static_cast<float>(row.Money)) {
            if (locktypeIcon) locktypeIcon->SetSprite(engine::Sprite::Load(kGoldIcon));
            if (LockNumtxt) LockNumtxt->SetText(engine::Format("≥ {0}", row.Money));
        } else {
            Show(locktypeIcon.Get(), false);
            if (LockNumtxt) LockNumtxt->SetText(GameLocalization::Get("txt_tip_can_unlock"));
        }
        if (locktypeIcon) locktypeIcon->SetNativeSize();
        // The selected row keeps its highlight even when locked; only unselected rows turn to the
        // locked colours.
        c = c == 0 ? 0 : 2;
        if (BgImage) BgImage->SetColor(BGColors[c]);
        if (Seattxt) Seattxt->SetColor(SeatColors[c]);
        Show(CarIcon.Get(), false);
        return;
    }
    // An empty space keeps its name label active but blank. The countdown text is left to Update.
    if (state == CarSpaceState::Empty) {
        Show(TimerBG, true);
        Show(CarIcon.Get(), false);
        Show(nameText.Get(), true);
        if (nameText) nameText->SetText("");
        return;
    }
    Show(CarIcon.Get(), true);
    Show(nameText.Get(), true);
    const auto& car = record.carData;
    // With no car or no configuration for its type, the name is left blank rather than showing the
    // previous car's.
    auto config = car ? GameData::Instance().AllCarConfigurationDic.get(car->Type) : nullptr;
    if (nameText) nameText->SetText(config ? GameLocalization::Get(config->NameKey()) : std::string());
    if (CarIcon && car) {
        CarIcon->SetSprite(engine::Sprite::Load(engine::Format(kCarIcon, car->Type)));
        CarIcon->SetNativeSize();
    }
}

// Runs for empty spaces only. Four minutes and five seconds left is written as "04:05". Once the
// end time has passed it returns early, which avoids a negative span and leaves the last text in
// place.
void GameCarSpaceListItem::Update() {
    if (SelfCarSpaceState != CarSpaceState::Empty || !Timertxt) return;
    const engine::DateTime timer = SelfCarSpace.Timer();
    const engine::DateTime now = engine::Clock::Now();
    if (timer < now) return;
    const engine::TimeSpan left = timer - now;
    Timertxt->SetText(engine::Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds()));
}

void GameCarSpaceListItem::ChlikChild(const std::string& name) {
    if (name == "SelectCarSpaceBtn") GameSelectCarManager::CameraToCarSapceAc.Raise(SelfCarSpace.index);
}

void GameCarSpaceListItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(GameSelectCarManager::ListItemPath, [] {
        ui::Node root = ui::Image("GameCarSpaceListItem").Size(300, 90);
        auto* item = root.go()->AddComponent<GameCarSpaceListItem>();
        ui::Node button = FrameUi::GameButton("SelectCarSpaceBtn").Stretch().Color(engine::Color::clear());
        auto* view = button.Get<JubCommButtonView>();
        view->handleNameSignal = false;
        view->WireClick(item, [item] { item->ChlikChild("SelectCarSpaceBtn"); });
        ui::Node seat = ui::Text("Seattxt", "", 28).Size(70, 40).Pos(-110, 0);
        ui::Node name = ui::Text("nameText", "", 24).Size(170, 36).Pos(35, 20);
        ui::Node icon = ui::Image("CarIcon").Size(60, 36).Pos(35, -20).RaycastTarget(false);
        ui::Node timer = ui::Text("Timertxt", "", 26).Size(120, 36);
        // The timer text is a child of its panel, so switching TimerBG hides both; LockBG does the
        // same for the lock icon and number.
        ui::Node timerBg = ui::Image("TimerBG").Size(160, 44).Pos(35, -18).Color(engine::Color(0, 0, 0, 0.4f)).RaycastTarget(false).Add(timer);
        ui::Node lockIcon = ui::Image("locktypeIcon").Size(30, 30).Pos(-50, 0).RaycastTarget(false);
        ui::Node lockNum = ui::Text("LockNumtxt", "", 24).Size(150, 36).Pos(30, 0);
        ui::Node lockBg = ui::Image("LockBG").Size(200, 60).Pos(35, 0).Color(engine::Color(0, 0, 0, 0.4f)).RaycastTarget(false)
                              .Add(lockIcon).Add(lockNum);
        root.Add(button).Add(seat).Add(name).Add(icon).Add(timerBg).Add(lockBg);
        // These labels are added after the full-size transparent button and so lie over it. With
        // raycasts off, a tap on a label reaches the button beneath. The true argument is there to
        // include inactive children.
        for (auto* text : root.go()->GetComponentsInChildren<engine::Text>(true)) text->raycastTarget = false;
        item->nameText.Reset(name.Get<engine::Text>());
        item->CarIcon.Reset(icon.Get<engine::Image>());
        item->Timertxt.Reset(timer.Get<engine::Text>());
        item->TimerBG.Reset(timerBg.go());
        item->LockBG.Reset(lockBg.go());
        item->LockNumtxt.Reset(lockNum.Get<engine::Text>());
        item->locktypeIcon.Reset(lockIcon.Get<engine::Image>());
        item->Seattxt.Reset(seat.Get<engine::Text>());
        item->BgImage.Reset(root.Get<engine::Image>());
        return root.go();
    });
}
