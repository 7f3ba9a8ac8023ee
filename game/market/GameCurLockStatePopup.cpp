/*
 * Registers a builder for a popup window that holds a picture, four text lines and a close button,
 * and points the popup's fields at those widgets. RegisterTemplate hands the builder over under
 * PrefabPath, so it has to run before anything loads that path. The texts start out empty, and
 * nothing here fills them or sets the picture.
 */
#include "game/market/GameCurLockStatePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/FrameUi.h"

void GameCurLockStatePopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCurLockStatePopup", 560, 520);
        auto* popup = parts.root.go()->AddComponent<GameCurLockStatePopup>();
        popup->popupKey = "GameCurLockStatePopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node bg = ui::Image("CurBg").Size(520, 240).Pos(0, 100).RaycastTarget(false);
        ui::Node level = ui::Text("CurLevelTxt", "", 30).Size(500, 40).Pos(0, -60);
        ui::Node name = ui::Text("CurNameTxt", "", 30).Size(500, 40).Pos(0, -100);
        ui::Node pop = ui::Text("CurLockPopularityTxt", "", 26).Size(500, 40).Pos(0, -140);
        ui::Node coin = ui::Text("CurLockCoinNeedTxt", "", 26).Size(500, 40).Pos(0, -180);
        // The button is given BaseClosePop and no click handler of its own, so this class needs no
        // code for closing.
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_market_close", BaseClosePop).Size(180, 70).Pos(0, -230);
        parts.content.Add(bg).Add(level).Add(name).Add(pop).Add(coin).Add(close);
        popup->CurBg.Reset(bg.Get<engine::Image>());
        popup->CurLevelTxt.Reset(level.Get<engine::Text>());
        popup->CurNameTxt.Reset(name.Get<engine::Text>());
        popup->CurLockPopularityTxt.Reset(pop.Get<engine::Text>());
        popup->CurLockCoinNeedTxt.Reset(coin.Get<engine::Text>());
        return parts.root.go();
    });
}
