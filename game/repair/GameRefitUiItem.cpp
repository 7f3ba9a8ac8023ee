/*
 * Builds and drives one selectable part tile. Create instantiates the template and hands the part
 * to Init, which fills in icon and price and then listens to two shared events. A tap does not
 * change the tile directly: it raises the select event, and the tiles of that group each work out
 * their own IsSelect, so the previous choice clears itself. The refresh event instead reads the
 * choice back from the parts previewed on the screen's car. Both paths end in SetSelectState,
 * where IsSelect becomes visible. Listening has to stop before the tile goes away, through
 * DestroyUi or OnDestroy.
 */
#include "game/repair/GameRefitUiItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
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
#include "game/repair/GameRefitBuyPopup.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace {

namespace ui = engine::ui;

constexpr float kSize = 150;

// Extra scale on top of the sprite's native size: a decal sprite 100 units wide is shown 70 wide.
// Types without a case keep their native size.
float IconScale(PartType type) {
    switch (type) {
        case PartType::WheelTyre: return 0.8f;
        case PartType::Decal: return 0.7f;
        case PartType::Color: return 0.6f;
        default: return 1.0f;
    }
}

}  // namespace

// Returns null when the template cannot be loaded or carries no GameRefitUiItem, so callers have
// to test the result.
GameRefitUiItem* GameRefitUiItem::Create(std::shared_ptr<PartData> pPart, engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab, pParent);
    auto* item = go->GetComponent<GameRefitUiItem>();
    if (item) item->Init(std::move(pPart));
    return item;
}

void GameRefitUiItem::Init(std::shared_ptr<PartData> pPart) {
    SelfData = std::move(pPart);
    // A tile without a part stops here and is never subscribed, so the shared events do not reach
    // it.
    if (!SelfData) return;
    if (NormalUiRoot) NormalUiRoot->SetActive(!SelfData->IsClean);
    if (CleanUiRoot) CleanUiRoot->SetActive(SelfData->IsClean);
    const std::string key = SelfData->GetCurrencyKey();
    if (key.empty()) {
        if (CostUiRoot) CostUiRoot->SetActive(false);
    } else {
        if (CostPriceText) CostPriceText->SetText(JubKeys::GetStringStr(SelfData->CostValue));
        if (CostPriceImage) {
            CostPriceImage->SetSprite(engine::Sprite::Load(JubKeys::GetCurrencyIcon(key, "s")));
            // Only a loaded sprite may set the size; otherwise the coin keeps the 24 by 24 given
            // by the template.
            if (CostPriceImage->sprite()) CostPriceImage->SetNativeSize();
        }
    }
    if (ImageIcon && !SelfData->IsClean) {
        ImageIcon->SetSprite(engine::Sprite::Load(SelfData->GetIcon()));
        if (ImageIcon->sprite()) ImageIcon->SetNativeSize();
        const float s = IconScale(SelfData->Type);
        ImageIcon->transform()->SetLocalScale(glm::vec3(s, s, s));
    }
    // The events report only later changes, so the starting amount and selection are worked out
    // here before listening begins.
    OnItemRefreshEvent();
    Subscribe(true);
}

void GameRefitUiItem::Subscribe(bool pOn) {
    // Makes repeated calls harmless: the handlers are added once and removed once, even when
    // DestroyUi and OnDestroy both unsubscribe.
    if (pOn == m_Subscribed) return;
    m_Subscribed = pOn;
    if (pOn) {
        JubEvents::RefitSelectItemAc.Add(this, &GameRefitUiItem::OnSelectItemEvent);
        JubEvents::RefitRefreshItemAc.Add(this, &GameRefitUiItem::OnItemRefreshEvent);
    } else {
        JubEvents::RefitSelectItemAc.Remove(this, &GameRefitUiItem::OnSelectItemEvent);
        JubEvents::RefitRefreshItemAc.Remove(this, &GameRefitUiItem::OnItemRefreshEvent);
    }
}

void GameRefitUiItem::OnItemRefreshEvent() {
    UpdateAmount();
    GameRefitUiControl* screen = GameRefitUiControl::Instance.Get();
    if (screen && screen->SelfCar && SelfData) {
        const auto preview = screen->SelfCar->PreviewPartDic.get(std::to_string(SelfData->Group));
        // The preview dictionary is keyed by the group number as text, so group 3 is looked up as
        // "3". A previewed part selects the tile that matches both Id and Order; with no entry for
        // the group, the clean tile counts as selected. Without a screen or car, IsSelect keeps
        // its last value.
        if (preview)
            IsSelect = preview->Id == SelfData->Id && preview->Order == SelfData->Order;
        else
            IsSelect = SelfData->IsClean;
    }
    SetSelectState();
}

void GameRefitUiItem::UpdateAmount() {
    if (TextAmount && SelfData) TextAmount->SetText(engine::Format("x{0}", GameData::GetPartAmount(SelfData->Id)));
}

void GameRefitUiItem::SetSelectState() {
    if (SelectUi) SelectUi->SetActive(IsSelect);
    const bool clean = SelfData && SelfData->IsClean;
    if (ImageBg) {
        // Index 1 is the selected background and 0 the normal one. An empty slot leaves the
        // current sprite in place, and the SelectUi bar still marks the choice.
        if (SpriteBg[IsSelect ? 1 : 0]) ImageBg->SetSprite(SpriteBg[IsSelect ? 1 : 0]);
        ImageBg->SetColor(clean ? engine::Color::clear() : engine::Color::white());
    }
    // The price gives way to the selection mark, so it shows only on an unselected tile whose part
    // has a currency key.
    if (CostUiRoot) CostUiRoot->SetActive(!IsSelect && SelfData && !SelfData->GetCurrencyKey().empty());
}

void GameRefitUiItem::DestroyUi() {
    // Unsubscribing first keeps events from reaching the tile between this call and its actual
    // destruction.
    Subscribe(false);
    // Hidden rather than detached: it goes with the frame, and the list lays out without it meanwhile.
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}

void GameRefitUiItem::ClickChildBtn(const std::string& pName) {
    if (!SelfData) return;
    if (pName == "BtnReview") {
        ProcessClick();
    } else if (pName == "BtnReset") {
        // Raised even when the clean tile is already selected, unlike ProcessClick, which ignores
        // a selected tile.
        if (SelfData->IsClean) JubEvents::RefitSelectItemAc.Raise(SelfData);
    } else if (pName == "BtnBuy") {
        if (SelfData->IsClean) {
            ProcessClick();
            return;
        }
        auto* popup = JubDialogManager::CreatePopup<GameRefitBuyPopup>(BuyPopupPath);
        if (!popup) return;
        popup->SelfData = SelfData;
        // The tile can be destroyed while the popup is still open, so the callback holds a Ref and
        // tests it when the result arrives.
        engine::Ref<GameRefitUiItem> self(this);
        popup->BuyResultAc.Add(this, [self](int) {
            if (self) self->UpdateAmount();
        });
    } else if (pName == "BtnBack") {
        if (GameRefitUiControl::Instance) GameRefitUiControl::Instance->ProcessBack();
    }
}

void GameRefitUiItem::ProcessClick() {
    // IsSelect is not touched here; it changes when the raised event comes back through
    // OnSelectItemEvent.
    if (!IsSelect && SelfData) JubEvents::RefitSelectItemAc.Raise(SelfData);
}

void GameRefitUiItem::OnSelectItemEvent(std::shared_ptr<PartData> pPart) {
    // A choice in one group must not clear the selection in another, so parts of other groups are
    // ignored.
    if (!pPart || !SelfData || pPart->Group != SelfData->Group) return;
    IsSelect = pPart->Id == SelfData->Id;
    SetSelectState();
}

void GameRefitUiItem::OnDestroy() {
    // Covers tiles that are destroyed without DestroyUi, for example together with their parent.
    Subscribe(false);
}

void GameRefitUiItem::RegisterTemplate() {
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Panel("GameRefitUiItem").Size(kSize, kSize);
        auto* item = root.go()->AddComponent<GameRefitUiItem>();
        ui::Node bg = FrameUi::GameButton("ImageBg", "", "BtnReview").Stretch();
        bg.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickChildBtn("BtnReview"); });
        ui::Node normal = ui::Panel("NormalUiRoot").Stretch();
        // Icon, texts and coin are no raycast targets, so a tap on them goes to the ImageBg button
        // behind; only BtnBuy takes taps of its own.
        ui::Node icon = ui::Image("ImageIcon").Pos(0, 10).Size(80, 80).RaycastTarget(false);
        ui::Node amount = ui::Text("TextAmount", "x0", 20).Anchor({1.0f, 1.0f}).Pos(-30, -18).Size(60, 26).RaycastTarget(false);
        ui::Node cost = ui::Panel("CostUiRoot").Anchor({0.5f, 0.0f}).Pos(0, 20).Size(kSize, 30);
        ui::Node price = ui::Text("CostPriceText", "", 22).Pos(12, 0).Size(100, 30).RaycastTarget(false);
        ui::Node coin = ui::Image("CostPriceImage").Pos(-48, 0).Size(24, 24).RaycastTarget(false);
        cost.Add(coin).Add(price);
        ui::Node buy = FrameUi::GameButton("BtnBuy", "+", "BtnBuy").Anchor({0.0f, 1.0f}).Pos(22, -22).Size(36, 36);
        buy.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickChildBtn("BtnBuy"); });
        normal.Add(icon).Add(amount).Add(cost).Add(buy);
        ui::Node clean = ui::Panel("CleanUiRoot").Stretch();
        clean.Add(ui::Text("CleanText", GameLocalization::Get("txt_refit_stock"), 28).Stretch().RaycastTarget(false));
        ui::Node select = ui::Image("SelectUi").Anchor({0.5f, 0.0f}).Pos(0, 4).Size(kSize - 20, 6).Color("#F5B82E").RaycastTarget(false);
        root.Add(bg).Add(normal).Add(clean).Add(select);
        item->NormalUiRoot = normal.go();
        item->CleanUiRoot = clean.go();
        item->ImageBg.Reset(bg.Get<engine::Image>());
        item->ImageIcon.Reset(icon.Get<engine::Image>());
        item->TextAmount.Reset(amount.Get<engine::Text>());
        item->SelectUi = select.go();
        item->CostUiRoot = cost.go();
        item->CostPriceText.Reset(price.Get<engine::Text>());
        item->CostPriceImage.Reset(coin.Get<engine::Image>());
        return root.go();
    });
}
