/*
 * Fills a popup with two groups of owned cars and closes it when a car is picked. ProcessStart
 * subscribes to the shared close event, then builds the five-star group followed by the rest,
 * reading the cars from the save data. The rows raise that event, so they need no pointer to the
 * popup.
 */
#include "game/showroom/GameRefitCarListPopup.h"

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/lot/GameSellCarListItem.h"
#include "game/showroom/GameRefitCarListItem.h"
#include "game/showroom/GameRefitCarListNoneItem.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/showroom/ShowroomUi.h"
#include "game/state/GameData.h"

engine::Event<> GameRefitCarListPopup::UpDateCarPortAc;

namespace {
// The initializer registers a cleanup for the event, which is static and would otherwise keep its
// handlers across a reset.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameRefitCarListPopup::UpDateCarPortAc.Clear(); });
    return true;
}();
}  // namespace

void GameRefitCarListPopup::ProcessStart() {
    UpDateCarPortAc.Add(this, &GameRefitCarListPopup::ClosePopup);
    subscribed_ = true;
    JubPopupBase::ProcessStart();
    AllItemList.clear();
    CreateGroup(1);
    CreateGroup(0);
}

void GameRefitCarListPopup::CreateGroup(int state) {
    GameSellCarListItemParent* header = GameSellCarListItemParent::Create(ItemParent.Get());
    // Rows go under the header's own list if it has one, else straight into ItemParent.
    engine::Transform* list = header && header->tcarListParent ? header->tcarListParent.Get() : ItemParent.Get();
    bool any = false;
    if (const auto& save = GameData::Instance().SaveData) {
        for (const auto& [key, car] : save->AllCarDic) {
            if (!car || car->IsShow) continue;
            const bool fiveStar = ShowroomCommon::CarStars(*car) == 5;
            // With state 0, a three-star car gives false on both sides and stays, while a
            // five-star car is skipped.
            if (fiveStar != (state == 1)) continue;
            if (auto* item = GameRefitCarListItem::Create(car, list)) AllItemList.emplace_back(item);
            // Set even if the row could not be created: the group does have a car, so the entry
            // for an empty group would be wrong.
            any = true;
        }
    }
    if (!any) {
        if (auto* none = GameRefitCarListNoneItem::Create(list)) none->SetState(state);
    }
    if (header) header->SetUIState(state);
}

// This is also the handler of UpDateCarPortAc, so a pick makes it unsubscribe while the event is
// being raised. The flag keeps a second close from removing the handler again.
void GameRefitCarListPopup::ClosePopup() {
    JubPopupBase::ClosePopup();
    if (subscribed_) UpDateCarPortAc.Remove(this, &GameRefitCarListPopup::ClosePopup);
    subscribed_ = false;
}

void GameRefitCarListPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameRefitCarListPopup", 640, 1000);
        auto* popup = parts.root.go()->AddComponent<GameRefitCarListPopup>();
        popup->popupKey = "GameRefitCarListPopup";
        // A scroll list laid out at scale 0 loses its positions; this popup only fades in.
        popup->useScale = false;
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node content = ui::Column("ItemParent").Spacing(12);
        ui::Node scroll = ui::Scroll("Scroll", content).Size(600, 820).Pos(0, -20);
        ui::Node title = ShowroomUi::LocalText("TitleText", ShowroomUi::CarListTitleKey, 34).Size(500, 60).Pos(0, 455);
        ui::Node close = FrameUi::LabelledButton("CloseBtn", ShowroomUi::CloseKey, BaseClosePop).Size(120, 60).Pos(245, 455);
        parts.content.Add(title).Add(scroll).Add(close);
        popup->ItemParent.Reset(content.go()->transform());
        return parts.root.go();
    });
}
