/*
 * Builds the refit store popup in code and registers it under its prefab path; starting is left to
 * the base class.
 */
#include "game/repair/GameRefitStorePopup.h"

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"

void GameRefitStorePopup::ProcessStart() {
    JubPopupBase::ProcessStart();
}

void GameRefitStorePopup::RegisterTemplate() {
    // A repeated call ends here, so the path keeps its first builder.
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameRefitStorePopup", 600, 400);
        auto* popup = parts.root.go()->AddComponent<GameRefitStorePopup>();
        popup->popupKey = "GameRefitStorePopup";
        // Hands the base class the groups that the frame builder made.
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        parts.content.Add(FrameUi::GameButton("CloseBtn", "X", JubPopupBase::BaseClosePop)
                              .Anchor({1.0f, 1.0f}).Pos(-40, -40).Size(60, 60));
        return parts.root.go();
    });
}
