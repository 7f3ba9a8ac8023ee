/*
 * Builds the popup and routes its three buttons by name through ClickChildBtn. Both ways into the
 * repair room go through EnterRepairRoom and differ only in the map flag, while declining calls
 * the opener's callback and stays in the current scene.
 */
#include "game/repair/GamBackToRepairPopup.h"

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/market/GameCurLevelPopup.h"

void GamBackToRepairPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "GoToRepairRoom") {
        EnterRepairRoom(false);
    } else if (pName == "MapBtn") {
        EnterRepairRoom(true);
    } else if (pName == "NoThanks") {
        // Only declining calls back, with false; the two entering buttons leave the callback
        // alone. An opener may leave it empty.
        if (GoToRepairAc) GoToRepairAc(false);
        ClosePopup();
    }
}

void GamBackToRepairPopup::EnterRepairRoom(bool pOpenMap) {
    // Written on both routes, so a true left from an earlier visit cannot open the map again. It
    // is set before the scene change so the new scene can already read it.
    GameCurLevelPopup::OpenMap = pOpenMap;
    GameManager::EnterScene(SceneId::Repair);
    ClosePopup();
}

void GamBackToRepairPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    // A repeated call keeps the template registered first.
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GamBackToRepairPopup", 620, 520);
        auto* popup = parts.root.go()->AddComponent<GamBackToRepairPopup>();
        popup->popupKey = "GamBackToRepairPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node& c = parts.content;
        c.Add(ui::Text("TitleTxt", GameLocalization::Get("txt_back_to_repair_title"), 36).Size(540, 60).Pos(0, 200));
        ui::Node des = ui::Text("Destxt", GameLocalization::Get("txt_back_to_repair_content"), 26).Size(540, 140).Pos(0, 80).Wrap();
        c.Add(des);
        popup->Destxt.Reset(des.Get<engine::Text>());
        const struct {
            const char* name;
            const char* label;
            float x, y;
        } buttons[] = {{"GoToRepairRoom", "txt_btn_back_to_repair", -140, -70},
                       {"MapBtn", "txt_btn_back_to_repair_map", 140, -70},
                       {"NoThanks", "txt_btn_no_thanks", 0, -180}};
        for (const auto& b : buttons) {
            ui::Node btn = FrameUi::LabelledButton(b.name, b.label).Size(250, 80).Pos(b.x, b.y);
            // Copied into a string that the click handler owns, since the handler outlives this
            // loop. The names must match those compared in ClickChildBtn, or the button does
            // nothing.
            const std::string name = b.name;
            btn.Get<JubCommButtonView>()->WireClick(popup, [popup, name] { popup->ClickChildBtn(name); });
            c.Add(btn);
        }
        return parts.root.go();
    });
}
