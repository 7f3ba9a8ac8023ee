/*
 * Builds one chapter row and folds its stages in and out. InitUI decides from the popularity level
 * whether the chapter is open; a locked one stops at a grey header, an open one creates its stage
 * items and starts folded. ClickChildBtn toggles the stage container, whose active state is the
 * only record of being expanded, and asks the list popup to scroll when unfolding. Each change
 * ends in RestartResize, which fits the row's height to what is showing.
 */
#include "game/market/GameCurListItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/market/GameCurItem.h"
#include "game/market/GameCurListPopup.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/CurGLD.h"

namespace {
constexpr const char* kShowBdInfo = "ShowBdInfo";
constexpr float kHeaderHeight = 96.0f;
constexpr float kStageHeight = 86.0f;
}  // namespace

GameCurListItem* GameCurListItem::Create(engine::Transform* tParent, const std::vector<std::shared_ptr<CurGLD>>& curGLDs) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, tParent) : nullptr;
    auto* item = go ? go->GetComponent<GameCurListItem>() : nullptr;
    if (item) item->InitUI(curGLDs);
    return item;
}

void GameCurListItem::InitUI(const std::vector<std::shared_ptr<CurGLD>>& curGLDs) {
    SelfCurGlds = curGLDs;
    // The first row supplies the chapter's number and name, so an empty chapter keeps its template
    // look.
    if (SelfCurGlds.empty()) return;
    const CurGLD& first = *SelfCurGlds.front();
    // A chapter opens when the popularity level reaches its number: at level 2, chapter 2 is open
    // and chapter 3 locked.
    IsLock = GameCurPopularityLevel::CarPopularityLevel() < first.CurGroupID;
    if (CurNameTxt) CurNameTxt->SetText(first.CurGroupName);
    if (CurTitleTxt) CurTitleTxt->SetText(engine::Format("{0}", first.CurGroupID));
    // The expand button is found as the arrow's parent, so the arrow must stay directly under it.
    engine::GameObject* expand = SelectImage && SelectImage->parent() ? SelectImage->parent()->gameObject() : nullptr;
    if (IsLock) {
        if (BGImage) BGImage->SetColor(BgSprites[1]);
        if (CurItemParent) CurItemParent->gameObject()->SetActive(false);
        if (expand) expand->SetActive(false);
        return;
    }
    if (BGImage) BGImage->SetColor(BgSprites[0]);
    float y = 0.0f;
    for (const auto& row : SelfCurGlds)
        if (auto* stage = GameCurItem::Create(CurItemParent.Get(), row)) {
            // Places each stage by its middle, downward from the container's top: -43, -129, -215.
            // A stage that could not be created takes no slot.
            stage->transform()->SetLocalPosition({0.0f, y - kStageHeight / 2, 0.0f});
            y -= kStageHeight;
        }
    if (expand) expand->SetActive(true);
    if (SelectImage) SelectImage->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    // Hidden after the stages are filled in, so the resize below counts none of them and leaves
    // the bare header height.
    if (CurItemParent) CurItemParent->gameObject()->SetActive(false);
    RestartResize();
}

bool GameCurListItem::IsExpanded() const { return CurItemParent && CurItemParent->gameObject()->activeSelf(); }

void GameCurListItem::ClickChildBtn(const std::string& pName) {
    if (pName != kShowBdInfo || IsLock || !CurItemParent) return;
    if (!IsExpanded()) {
        // Raised on unfolding only; folding leaves the list where it is.
        GameCurListPopup::StatisticScrollMove.Raise(this);
        CurItemParent->gameObject()->SetActive(true);
        if (SelectImage) SelectImage->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    } else {
        CurItemParent->gameObject()->SetActive(false);
        if (SelectImage) SelectImage->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    }
    RestartResize();
}

void GameCurListItem::RestartResize() {
    // Drops a resize still waiting for its frame end, so quick presses leave just the latest one
    // running.
    if (RefreshContentSizeFitter) engine::StopRoutine(RefreshContentSizeFitter);
    RefreshContentSizeFitter = engine::StartRoutine(this, Resize());
}

// The chapter takes its content's height after the frame's layout, and keeps it.
engine::Routine GameCurListItem::Resize() {
    co_await engine::EndOfFrame();
    const int stages = IsExpanded() ? CurItemParent->childCount() : 0;
    // Three stages unfolded give 96 + 3 * 86 = 354; folded, the height is 96.
    const float height = kHeaderHeight + static_cast<float>(stages) * kStageHeight;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetSizeDelta({rect->sizeDelta().x, height});
    co_await engine::EndOfFrame();
}

void GameCurListItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node title = ui::Text("CurTitleTxt", "", 36).Size(80, 60).Pos(-260, 0);
        ui::Node name = ui::Text("CurNameTxt", "", 32).Size(360, 60).Pos(-20, 0);
        // Takes no raycasts, so a tap on the arrow reaches the button beneath it.
        ui::Node arrow = ui::Image("SelectImage").Size(18, 18).Pos(44, 22).Color("#386BB8").RaycastTarget(false);
        ui::Node expand = FrameUi::LabelledButton(kShowBdInfo, "txt_btn_ShowBdInfo").Size(110, 70).Pos(250, 0).Add(arrow);
        // Header and stage container both hang from the row's top edge, so they keep their places
        // when the row grows.
        ui::Node header = ui::Image("Header").Size(640, 90).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Pos(0, 0)
                              .Color(engine::Color(0, 0, 0, 0.08f)).RaycastTarget(false)
                              .Add(title).Add(name).Add(expand);
        ui::Node stages = ui::Panel("CurItemParent").Size(640, 10).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Pos(0, -kHeaderHeight);
        ui::Node root = ui::Image("GameCurListItem").Size(640, kHeaderHeight).Color("#F2EDE0").RaycastTarget(false)
                            .Add(header).Add(stages);
        auto* item = root.go()->AddComponent<GameCurListItem>();
        expand.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickChildBtn(kShowBdInfo); });
        item->CurTitleTxt.Reset(title.Get<engine::Text>());
        item->CurNameTxt.Reset(name.Get<engine::Text>());
        item->SelectImage.Reset(arrow.go()->transform());
        item->CurItemParent.Reset(stages.go()->transform());
        item->BGImage.Reset(root.Get<engine::Image>());
        return root.go();
    });
}
