/*
 * Rebuilds the strip of operation icons from a car's list and finds an icon by operation type.
 * InitRepairList drops the old items, creates one per operation and records it in
 * AllRepairItemDic, which Item then searches. Showing and hiding only raises a canvas event.
 */
#include "game/repair/GameRepairListPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/frame/framework/JubEvents.h"
#include "game/repair/GameRepairListItem.h"
#include "game/state/CarData.h"

engine::Ref<GameRepairListPanel> GameRepairListPanel::Instance;

void GameRepairListPanel::Awake() {
    Instance = this;
}

void GameRepairListPanel::OnDestroy() {
    // A newer panel may already have taken over Instance in its Awake; it must stay registered.
    if (Instance == this) Instance.Reset();
}

void GameRepairListPanel::InitRepairList(const CarData& pCar) {
    GameRepairListItem::RegisterTemplate();
    RepairListRoot = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    for (auto& [type, item] : AllRepairItemDic) {
        if (!item) continue;
        // Detached first, so that old items are no longer children of the strip when new ones join
        // it.
        item->transform()->SetParent(nullptr);
        engine::Destroy(item->gameObject());
    }
    AllRepairItemDic.clear();
    auto prefab = engine::Resources::Load<engine::Template>(GameRepairListItem::PrefabPath);
    if (!prefab) return;
    for (size_t i = 0; i < pCar.AllOpeList.size(); ++i) {
        const auto& ope = pCar.AllOpeList[i];
        auto* item = engine::Instantiate(prefab, RepairListRoot.Get())->GetComponent<GameRepairListItem>();
        item->Init(ope);
        AllRepairItemDic[ope->Type] = item;
        // The last item has nothing to link to: with 3 operations, items 0 and 1 show their link
        // and item 2 hides it.
        if (item->LinkUi) item->LinkUi->gameObject()->SetActive(i + 1 < pCar.AllOpeList.size());
    }
}

void GameRepairListPanel::ShowOrHideUi(bool pShow) {
    JubEvents::MoveCanvasAc.Raise(LayerName, pShow, SlideTime);
}

GameRepairListItem* GameRepairListPanel::Item(OpeType pType) const {
    auto it = AllRepairItemDic.find(pType);
    return it == AllRepairItemDic.end() ? nullptr : it->second.Get();
}
