/*
 * Trades a rewarded video for one unit of the part in SelfData. RegisterTemplate wires the video
 * button straight to OnRvResultEvent, which adds the unit to the stored amount, raises BuyResultAc
 * and closes the popup. SelfData is read when the reward arrives, so the opener may set it at any
 * time before that.
 */
#include "game/repair/GameRefitBuyPopup.h"

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace ui = engine::ui;

void GameRefitBuyPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
}

void GameRefitBuyPopup::ClickChildBtn(const std::string& pName) {
    JubPopupBase::ClickChildBtn(pName);
}

void GameRefitBuyPopup::OnRvResultEvent(bool pSuccess) {
    // A failed video leaves the popup open and the amount as it was. Without a part there is
    // nothing to add to, so no answer is raised either.
    if (!pSuccess || !SelfData) return;
    // The amount is read and written back before the event, so listeners that look it up find the
    // new unit: with 2 in stock they read 3.
    GameData::SetPartAmount(SelfData->Id, GameData::GetPartAmount(SelfData->Id) + 1);
    BuyResultAc.Raise(1);
    ClosePopup();
}

void GameRefitBuyPopup::RegisterTemplate() {
    // A second registration is skipped, so the method can be called repeatedly.
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameRefitBuyPopup", 600, 420);
        auto* popup = parts.root.go()->AddComponent<GameRefitBuyPopup>();
        popup->popupKey = "GameRefitBuyPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node content = ui::Text("TextContent", GameLocalization::Get("txt_refit_buy_tip"), 30)
                               .Pos(0, 80).Size(520, 120).Color("#333333").Wrap();
        ui::Node rv = ui::Image("RvBtn").Pos(0, -60).Size(300, 90).Color("#E0A030");
        rv.Add(FrameUi::Caption(GameLocalization::Get("txt_btn_refit_buy_rv")));
        // The video button's placement and its reward are wired here: the unit comes with the reward.
        rv.With<JubAdsBtnRv>([popup](JubAdsBtnRv& b) {
            b.buttonName = "RvBtn";
            b.RvKey = RvKey;
            b.AnalysisKey = RvKey;
            b.RvPlace = "refit";
            b.RvType = "part";
            // The handler holds a reference and tests it, as the video may finish after the popup
            // has been destroyed.
            engine::Ref<GameRefitBuyPopup> ref(popup);
            b.OnRewardAc = [ref](bool ok) {
                if (ref) ref->OnRvResultEvent(ok);
            };
        });
        ui::Node close = FrameUi::GameButton("CloseBtn", "X", BaseClosePop).Anchor({1.0f, 1.0f}).Pos(-40, -40).Size(60, 60);
        parts.content.Add(content).Add(rv).Add(close);
        popup->RvBtn.Reset(rv.Get<JubAdsBtnRv>());
        popup->TextContent.Reset(content.Get<engine::Text>());
        return parts.root.go();
    });
}
