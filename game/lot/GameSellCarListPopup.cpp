/*
 * Fills the sell list from the save data when the popup starts and closes it once a car is placed
 * or the player leaves. ProcessAwake publishes the instance that the items use to reach Placed,
 * and ProcessStart subscribes to the close event before it builds the two groups. ClosePopup ends
 * the subscription and DestroyPopup withdraws the instance.
 */
#include "game/lot/GameSellCarListPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/lot/GameSellCarListItem.h"
#include "game/lot/LotUi.h"
#include "game/state/GameData.h"

engine::Ref<GameSellCarListPopup> GameSellCarListPopup::Instance;
engine::Event<> GameSellCarListPopup::UpDateCarPortAc;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    // Both statics outlive a single popup, so a static reset has to drop the old instance and its
    // handlers.
    engine::RegisterStaticReset([] {
        GameSellCarListPopup::Instance.Reset();
        GameSellCarListPopup::UpDateCarPortAc.Clear();
    });
    return true;
}();
constexpr int kRefitStar = 5;
}  // namespace

void GameSellCarListPopup::ProcessAwake() {
    JubPopupBase::ProcessAwake();
    Instance.Reset(this);
}

void GameSellCarListPopup::ProcessStart() {
    UpDateCarPortAc.Add(this, &GameSellCarListPopup::ClosePopup);
    listening_ = true;
    JubPopupBase::ProcessStart();
    AllListItems.clear();
    BuildGroup(false);
    BuildGroup(true);
}

void GameSellCarListPopup::BuildGroup(bool refittable) {
    auto* group = GameSellCarListItemParent::Create(ItemParent.Get());
    if (!group) return;
    const GameData& data = GameData::Instance();
    int count = 0;
    if (data.SaveData) {
        for (const auto& [key, car] : data.SaveData->AllCarDic) {
            if (!car) continue;
            const int star = car->CarStar ? car->CarStar->Star : 0;
            // The two passes split the cars at five stars: a four-star car is skipped by the refit
            // pass and kept by the normal one, a five-star car the other way round.
            if (refittable ? star != kRefitStar : star >= kRefitStar) continue;
            if (auto* item = GameSellCarListItem::Create(car, group->tcarListParent.Get())) {
                AllListItems.emplace_back(item);
                ++count;
            }
        }
    }
    // An empty group still gets one child, so it shows a message and a way to get cars instead of
    // a bare title.
    if (count == 0)
        if (auto* none = GameSellCarListNoneItem::Create(group->tcarListParent.Get())) none->SetState(refittable ? 1 : 0);
    group->SetUIState(refittable ? 1 : 0);
}

void GameSellCarListPopup::ClosePopup() {
    JubPopupBase::ClosePopup();
    // The flag lets a repeated close, or one before ProcessStart, skip the removal.
    if (listening_) UpDateCarPortAc.Remove(this, &GameSellCarListPopup::ClosePopup);
    listening_ = false;
    if (GameCarsSellManager::Instance) GameCarsSellManager::Instance->BuyBtnState();
}

void GameSellCarListPopup::DestroyPopup() {
    // Clears the instance only if it is still this popup, so a newer list that registered itself
    // in the meantime stays reachable.
    if (Instance.Identity() == this) Instance.Reset();
    JubPopupBase::DestroyPopup();
}

void GameSellCarListPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameSellCarListPopup>("GameSellCarListPopup", 700, 1000);
        // The list scrolls; a scroll view measured at scale 0 would lose its content.
        popup->useScale = false;
        // Only the height follows the content, so the list grows with its groups while its width
        // stays put.
        ui::Node list = ui::Column("ItemParent").Spacing(16).Fit(false, true).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f});
        ui::Node scroll = ui::Scroll("Scroll", list).Size(680, 820).Pos(0, 30);
        parts.content.Add(LotUi::Label("Title", GameLocalization::Get("txt_sell_list_title"), 34, 0, 460))
            .Add(scroll)
            .Add(LotUi::ChildButton(popup, "CloseBtn", "txt_btn_lot_close", 0, -450, JubPopupBase::BaseClosePop));
        popup->ItemParent.Reset(list.rect());
        return parts.root.go();
    });
}
