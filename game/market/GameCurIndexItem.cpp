/*
 * Shows one stage number, colours it by lock and selection, and turns a tap into a new selection.
 * The selection itself lives in GameCurViewPopup: a tap writes it there and raises
 * SelectIndexViewAc, and each number recolours itself when ChangeIndexUIStateAc is raised. InitUI
 * subscribes to that event and OnDestroy must undo it.
 */
#include "game/market/GameCurIndexItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/market/GameCurViewPopup.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/CurGLD.h"
#include "game/state/GameData.h"

namespace {
// A stage opens with its whole chapter: at popularity level 2, the rows of groups 1 and 2 are open
// and those of group 3 are locked.
bool ChapterOpen(const CurGLD& row) { return GameCurPopularityLevel::CarPopularityLevel() >= row.CurGroupID; }

// The stored selection counts from 0 and row indexes from 1, so a stored 4 means the row with
// index 5.
bool IsSelected(const CurGLD& row) { return row.index == GameCurViewPopup::lastSelectLevel() + 1; }

bool SelectedInChapter(const CurGLD& row) {
    // Searches the full stage table for the selected row and compares chapters. If no row matches
    // the selection, no chapter counts as selected.
    for (const auto& [index, other] : GameData::Instance().AllCurGLDOder)
        if (IsSelected(*other)) return other->CurGroupID == row.CurGroupID;
    return false;
}
}  // namespace

GameCurIndexItem* GameCurIndexItem::Create(engine::Transform* tParent, std::shared_ptr<CurGLD> curGLD) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, tParent) : nullptr;
    auto* item = go ? go->GetComponent<GameCurIndexItem>() : nullptr;
    if (item) item->InitUI(std::move(curGLD));
    return item;
}

void GameCurIndexItem::InitUI(std::shared_ptr<CurGLD> row) {
    SelfCur = std::move(row);
    // InitUI may run again with another row; the flag keeps the handler from being added twice.
    if (!subscribed_) {
        GameCurViewPopup::ChangeIndexUIStateAc.Add(this, &GameCurIndexItem::ChangeColor);
        subscribed_ = true;
    }
    if (IndexID && SelfCur) IndexID->SetText(engine::Format("{0}", SelfCur->index));
    if (SelectBg) SelectBg->SetActive(false);
    ChangeColor();
}

void GameCurIndexItem::ChangeColor() {
    if (!SelfCur) return;
    auto* mark = SelectBg ? SelectBg->GetComponent<engine::Image>() : nullptr;
    const bool selected = IsSelected(*SelfCur);
    // The lock is judged anew on each call, so a rise in popularity level shows at the next state
    // event. A locked number keeps the grey look even when selected, though its mark still
    // appears.
    if (!ChapterOpen(*SelfCur)) {
        if (IndexID) IndexID->SetColor(TextColors[2]);
        if (mark) mark->material = GaryUI;
    } else {
        if (mark) mark->material = nullptr;
        // Three looks for an open stage: selected, in the same chapter as the selected one, or in
        // another chapter.
        if (IndexID) IndexID->SetColor(selected ? TextColors[3] : (SelectedInChapter(*SelfCur) ? TextColors[1] : TextColors[0]));
    }
    if (SelectBg) SelectBg->SetActive(selected);
}

void GameCurIndexItem::SelectCurItem() {
    if (!SelfCur) return;
    if (!ChapterOpen(*SelfCur)) {
        JubTipMessage::Show(GameLocalization::Get("txt_tip_locked"), "", 300.0f);
        return;
    }
    // Tapping the current stage again does nothing, so the view isn't asked to move to where it
    // already is.
    if (IsSelected(*SelfCur)) return;
    // Converts back to the 0-based value. It is stored before the event is raised, so listeners
    // reading the selection get the new stage.
    GameCurViewPopup::SetlastSelectLevel(SelfCur->index - 1);
    GameCurViewPopup::SelectIndexViewAc.Raise();
}

void GameCurIndexItem::OnDestroy() {
    // The event is static and outlives this item; a handler left behind would be called on a
    // destroyed object.
    if (subscribed_) GameCurViewPopup::ChangeIndexUIStateAc.Remove(this, &GameCurIndexItem::ChangeColor);
    subscribed_ = false;
}

void GameCurIndexItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node select = ui::Image("SelectBg").Size(70, 44).Color("#F5B82E").RaycastTarget(false);
        ui::Node number = ui::Text("IndexID", "", 26).Size(70, 40);
        ui::Node root = FrameUi::GameButton("IndexBtn").Size(76, 46).Color(engine::Color(1, 1, 1, 0.15f)).Add(select).Add(number);
        auto* item = root.go()->AddComponent<GameCurIndexItem>();
        root.Get<JubCommButtonView>()->WireClick(item, [item] { item->SelectCurItem(); });
        item->SelectBg.Reset(select.go());
        item->IndexID.Reset(number.Get<engine::Text>());
        item->GaryUI = std::make_shared<engine::Material>("UIGray");
        return root.go();
    });
}
