/*
 * Builds one chapter block of the index bar: a background sized to its stages, a title, a lock
 * notice and one GameCurIndexItem per stage. InitUI lays everything out and decides once whether
 * the chapter is open. After that, ChangeUIState only recolours the block when
 * ChangeIndexUIStateAc is raised, while the number items listen to the same event for themselves.
 */
#include "game/market/GameCurIndexParentItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/market/GameCurIndexItem.h"
#include "game/market/GameCurViewPopup.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/CurGLD.h"

namespace {
// Spacing from one number to the next; it is wider than the 76-unit number button, which leaves a
// gap of 9.
constexpr float kNumberWidth = 85.0f;
constexpr float kMinWidth = 180.0f;
constexpr float kHeight = 75.0f;
}  // namespace

GameCurIndexParentItem* GameCurIndexParentItem::Create(engine::Transform* tParent,
                                                       const std::vector<std::shared_ptr<CurGLD>>& curGLDs) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, tParent) : nullptr;
    auto* item = go ? go->GetComponent<GameCurIndexParentItem>() : nullptr;
    if (item) item->InitUI(curGLDs);
    return item;
}

// Takes the chapter from the first row, so the rows passed to InitUI must all belong to one
// chapter. An empty list gives 0.
int GameCurIndexParentItem::Chapter() const { return SelfCurGlds.empty() ? 0 : SelfCurGlds.front()->CurGroupID; }

void GameCurIndexParentItem::InitUI(const std::vector<std::shared_ptr<CurGLD>>& rows) {
    SelfCurGlds = rows;
    if (!subscribed_) {
        GameCurViewPopup::ChangeIndexUIStateAc.Add(this, &GameCurIndexParentItem::ChangeUIState);
        subscribed_ = true;
    }
    // Must come after SelfCurGlds is set, because Chapter reads it, and before ChangeUIState,
    // which uses the result. The answer is kept, so a later rise in level shows here only after
    // another InitUI.
    canUnLock = GameCurPopularityLevel::CarPopularityLevel() >= Chapter();
    // All lock objects go off first, then only the first comes back on for a closed chapter.
    for (auto& lock : LockState)
        if (lock) lock->SetActive(false);
    if (!canUnLock) {
        if (!LockState.empty() && LockState[0]) LockState[0]->SetActive(true);
        if (LockLevelTxt) LockLevelTxt->SetText(GameLocalization::Format("txt_stage_level_unlock", Chapter()));
    }
    if (CurTitleTxt) CurTitleTxt->SetText(GameLocalization::Format("txt_stage_chapter", Chapter()));
    // Three stages give 85 * 3 + 10 = 265. Two give exactly 180, so the minimum widens only blocks
    // with fewer.
    const glm::vec2 size(std::max(kNumberWidth * static_cast<float>(rows.size()) + 10.0f, kMinWidth), kHeight);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetSizeDelta(size);
    if (ItemParent) ItemParent->SetSizeDelta(size);
    // Centres each number in its 85-unit slot, after a margin of 5, then shifts by half the width
    // because positions are measured from the block's middle. With three stages the x values are
    // -85, 0 and 85.
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto* number = GameCurIndexItem::Create(ItemParent.Get(), rows[i]))
            number->transform()->SetLocalPosition(
                {kNumberWidth * (static_cast<float>(i) + 0.5f) + 5.0f - size.x / 2, -10.0f, 0.0f});
    ChangeUIState();
}

void GameCurIndexParentItem::ChangeUIState() {
    // The stored selection is 0-based and the row indexes are 1-based, hence the + 1.
    const int selected = GameCurViewPopup::lastSelectLevel() + 1;
    const bool holdsSelected = std::any_of(SelfCurGlds.begin(), SelfCurGlds.end(),
                                           [selected](const auto& r) { return r->index == selected; });
    // Being locked outranks the selection: a closed chapter stays in look 2 even if it holds the
    // selected stage. The same number indexes both colour arrays.
    const size_t look = !canUnLock ? 2 : (holdsSelected ? 1 : 0);
    if (auto* image = GetComponent<engine::Image>()) image->SetColor(BgColors[look]);
    if (CurTitleTxt) CurTitleTxt->SetColor(TextColors[look]);
}

void GameCurIndexParentItem::OnDestroy() {
    // Needed because the static event would otherwise keep calling a destroyed block.
    if (subscribed_) GameCurViewPopup::ChangeIndexUIStateAc.Remove(this, &GameCurIndexParentItem::ChangeUIState);
    subscribed_ = false;
}

void GameCurIndexParentItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node title = ui::Text("CurTitleTxt", "", 20).Size(170, 26).Pos(0, 26);
        ui::Node numbers = ui::Panel("ItemParent").Size(kMinWidth, kHeight);
        ui::Node lockText = ui::Text("LockLevelTxt", "", 20).Size(160, 30);
        ui::Node lock = ui::Image("LockState0").Size(170, 40).Pos(0, -12).Color(engine::Color(0, 0, 0, 0.6f))
                            .RaycastTarget(false).Add(lockText);
        ui::Node root = ui::Image("GameCurIndexParentItem").Size(kMinWidth, kHeight).RaycastTarget(false)
                            .Add(title).Add(numbers).Add(lock);
        auto* item = root.go()->AddComponent<GameCurIndexParentItem>();
        item->CurTitleTxt.Reset(title.Get<engine::Text>());
        item->ItemParent.Reset(numbers.rect());
        item->LockLevelTxt.Reset(lockText.Get<engine::Text>());
        item->LockState.emplace_back(lock.go());
        return root.go();
    });
}
