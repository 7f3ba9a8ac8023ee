/*
 * Tells the player a count of rewarded videos, taken from GameData::AllSellRVCount, in a title and
 * a description. The template builds both texts empty and stores references to them; ProcessStart
 * fills them through those references.
 */
#include "game/platform/GameRVFullTipPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/state/GameData.h"

void GameRVFullTipPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    // The count is read here once, so a popup that stays open keeps the number it started with.
    // Each text is tested on its own, so a layout with only one of them still gets that one
    // filled.
    if (TitleCountText)
        TitleCountText->SetText(GameLocalization::Format(TitleFormat, GameData::AllSellRVCount));
    if (DesCountText) DesCountText->SetText(GameLocalization::Format(DesFormat, GameData::AllSellRVCount));
}

void GameRVFullTipPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameRVFullTipPopup", 600, 420);
        auto* popup = parts.root.go()->AddComponent<GameRVFullTipPopup>();
        popup->popupKey = "GameRVFullTipPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node title = ui::Text("TitleCountText", "", 36).Size(540, 90).Pos(0, 110);
        ui::Node des = ui::Text("DesCountText", "", 28).Size(540, 70).Pos(0, 20);
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_ok", BaseClosePop).Size(220, 90).Pos(0, -130);
        parts.content.Add(title).Add(des).Add(close);
        // Without these two references ProcessStart would skip both texts, and the popup would
        // open with the empty strings given above.
        popup->TitleCountText.Reset(title.Get<engine::Text>());
        popup->DesCountText.Reset(des.Get<engine::Text>());
        return parts.root.go();
    });
}
