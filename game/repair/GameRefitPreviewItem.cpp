/*
 * Fills one row from a part record and handles the row's buttons. RegisterTemplate builds the row
 * and stores its image and text references in the component; UpdateUis later takes a part, works
 * out price and currency, and draws either the owned label or the price with its coin icon. The
 * part kept in SelfPart is what the remove button acts on, so that button has no effect until
 * UpdateUis has been given a part.
 */
#include "game/repair/GameRefitPreviewItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace {

namespace ui = engine::ui;

// Factor applied on top of the sprite's native size: a Cover sprite 200 units wide is drawn 120
// wide (200 * 0.6). Types without a case keep their full size.
float IconScale(PartType type) {
    switch (type) {
        case PartType::Cover: return 0.6f;
        case PartType::Empennage: return 0.55f;
        case PartType::Color:
        case PartType::Decal:
        case PartType::Suspension: return 0.35f;
        case PartType::WheelHub:
        case PartType::Turbine: return 0.4f;
        case PartType::WheelTyre: return 0.3f;
        default: return 1.0f;
    }
}

}  // namespace

void GameRefitPreviewItem::UpdateUis(std::shared_ptr<PartData> pPart) {
    SelfPart = std::move(pPart);
    // A null part is still stored, so the remove button goes dead, but the visuals stay as they
    // were.
    if (!SelfPart) return;
    Price = SelfPart->CostValue;
    PriceKey = SelfPart->GetCurrencyKey();
    // The override lands in the row's own fields and must come before the drawing below, which
    // reads them. Without a level record the price is 0.
    if (SelfPart->Id == GameRefitUiControl::SuspensionKey) {
        const auto level = GameData::LevelGld();
        Price = level ? level->SuspensionCost : 0;
        PriceKey = JubKeys::GoldKey;
    }
    if (IconImage) {
        IconImage->SetSprite(engine::Sprite::Load(SelfPart->GetIcon()));
        if (IconImage->sprite()) IconImage->SetNativeSize();
        const float s = IconScale(SelfPart->Type);
        IconImage->transform()->SetLocalScale(glm::vec3(s, s, s));
    }
    // An owned unit hides the coin and returns early, so no price is drawn. This matches
    // SaveRefitData, which uses up an owned unit before it touches currency.
    if (GameData::GetPartAmount(SelfPart->Id) > 0) {
        if (PriceText) {
            PriceText->SetText(GameLocalization::Get(OwnedText));
            PriceText->gameObject()->SetActive(true);
        }
        if (PriceImage) PriceImage->gameObject()->SetActive(false);
        return;
    }
    if (PriceText) {
        PriceText->gameObject()->SetActive(true);
        PriceText->SetText(JubKeys::GetStringStr(Price));
    }
    const std::string& key = PriceKey;
    if (PriceImage && !key.empty()) {
        PriceImage->gameObject()->SetActive(true);
        PriceImage->SetSprite(engine::Sprite::Load(JubKeys::GetCurrencyIcon(key, "s")));
        if (PriceImage->sprite()) PriceImage->SetNativeSize();
    }
}

void GameRefitPreviewItem::ClickChildBtn(const std::string& pName) {
    if (pName == "BtnGet") {
        JubDialogManager::CreateNewDialog(GameRefitUiControl::LotteryPopupPath);
    } else if (pName == "RmBtn" && SelfPart) {
        JubEvents::RefitSelectItemAc.Raise(GameRefitUiControl::CleanPart(SelfPart->Group));
    }
}

void GameRefitPreviewItem::RegisterTemplate() {
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        // As narrow as the pending column beside the car.
        ui::Node root = ui::Image("GameRefitPreviewItem_Outlook")
                            .Size(GameRefitUiControl::PreviewWidth, GameRefitUiControl::RowHeight)
                            .Color("#2B3340");
        auto* row = root.go()->AddComponent<GameRefitPreviewItem>();
        // The icon and coin sizes here hold only until UpdateUis loads a sprite and switches to
        // its native size.
        ui::Node icon = ui::Image("IconImage").Pos(-82, 0).Size(40, 40).RaycastTarget(false);
        ui::Node price = ui::Text("PriceText", "", 24).Color("#FFFFFF").Pos(10, 0).Size(76, 40).RaycastTarget(false);
        ui::Node coin = ui::Image("PriceImage").Pos(-50, 0).Size(22, 22).RaycastTarget(false);
        ui::Node rm = FrameUi::GameButton("RmBtn", "X", "RmBtn").Anchor({1.0f, 0.5f}).Pos(-26, 0).Size(44, 44);
        rm.Get<JubCommButtonView>()->WireClick(row, [row] { row->ClickChildBtn("RmBtn"); });
        root.Add(icon).Add(coin).Add(price).Add(rm);
        row->IconImage.Reset(icon.Get<engine::Image>());
        row->PriceText.Reset(price.Get<engine::Text>());
        row->PriceImage.Reset(coin.Get<engine::Image>());
        return root.go();
    });
}
