/*
 * Shows one owned part as a list card and turns pieces of it into gems. Create copies the template
 * and Init fills it, while Start connects the toggle. Outside selection mode the dissolve button
 * leads through ClickBtn and DissolveSelf to the Dissolve routine, which waits for the popup, pays
 * and then lowers the stored amount. In selection mode the toggle merely records the pick in
 * IsSelect. The static picture helpers also serve other views, and RegisterIcons needs the part
 * data loaded first.
 */
#include "game/progression/GameLotteryUiItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/progression/GameDissolveTipsPopup.h"
#include "game/progression/GameLotteryPopup.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace {

namespace ui = engine::ui;

constexpr float kWidth = 150;
constexpr float kHeight = 210;

}  // namespace

// ---- Pictures -------------------------------------------------------------------------------------

std::string GameLotteryUiItem::GradeLetter(int star) { return GameData::PartStarStrDic.get(star); }

std::string GameLotteryUiItem::GradePicture(int star) { return engine::Format(GradePicturePath, GradeLetter(star)); }

// D3 pads to three digits: a decal with order number 7 gives _refit_item/ico_refit_decal_007.
// RegisterIcons and ShowPartIcon both build their names here, so registered and loaded names stay
// equal.
std::string GameLotteryUiItem::PartIconPath(const PartData& part) {
    if (part.Type == PartType::Decal) return engine::Format(DecalIconPath, part.OrderInt());
    if (part.Type == PartType::Color) return engine::Format(ColorIconPath, part.OrderInt());
    return part.GetIcon();
}

void GameLotteryUiItem::ShowPartIcon(engine::Image* image, const PartData& part) {
    if (!image) return;
    image->SetSprite(engine::Sprite::Load(PartIconPath(part)));
    // Native size comes from the sprite, so the image keeps its laid-out size when none was
    // loaded.
    if (image->sprite()) image->SetNativeSize();
}

void GameLotteryUiItem::ShowGradePicture(engine::Image* image, int star) {
    if (!image) return;
    image->SetSprite(engine::Sprite::Load(GradePicture(star)));
    if (image->sprite()) image->SetNativeSize();
    // Our grade pictures are plain shapes: the letter goes on top.
    if (auto* letter = image->gameObject()->GetComponentInChildren<engine::Text>()) letter->SetText(GradeLetter(star));
}

// ShowGradePicture finds the letter through GetComponentInChildren, so an image built without such
// a text child shows just the plate.
engine::ui::Node GameLotteryUiItem::GradeNode(float x, float y) {
    return ui::Image("TextStar").Pos(x, y).Size(40, 40).RaycastTarget(false)
        .Add(ui::Text("GradeLetter", "", 20).Stretch().Color("#1E2430").RaycastTarget(false));
}

void GameLotteryUiItem::RegisterIcons() {
    static bool done = false;
    if (done) return;
    const auto& parts = GameData::Instance().PartDataAllDic;
    // An empty table leaves done unset, so a call made too early does not block a later one. After
    // one pass over a filled table further calls do nothing, even if parts have been added since.
    if (parts.empty()) return;
    done = true;
    for (const auto& [id, part] : parts) {
        (void)id;
        if (!part) continue;
        // A paint's Icon holds the colour digits without the leading #, so its square is drawn in
        // that colour.
        if (part->Type == PartType::Color)
            GameSprites::Icon(PartIconPath(*part), GameSprites::Shape::Square, "#" + part->Icon, 64);
        else if (part->Type == PartType::Decal)
            GameSprites::Icon(PartIconPath(*part), GameSprites::Shape::Diamond, "#D9A03B", 64);
        else
            GameSprites::Icon(PartIconPath(*part), GameSprites::Shape::Ring, "#B8C0CC", 64);
    }
}

// ---- Item -----------------------------------------------------------------------------------------

GameLotteryUiItem* GameLotteryUiItem::Create(std::shared_ptr<PartData> pData, engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab || !pData) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab, pParent);
    // Id has to be read here, before pData is moved into Init.
    go->SetName("GameLotteryUiItem_" + pData->Id);
    auto* item = go->GetComponent<GameLotteryUiItem>();
    if (item) item->Init(std::move(pData));
    return item;
}

void GameLotteryUiItem::Init(std::shared_ptr<PartData> pData) {
    SelfData = std::move(pData);
    // Runs before the null check, so that a card without data also leaves selection mode.
    SetSelectState(false);
    if (!SelfData) return;
    ShowGradePicture(TextStar.Get(), SelfData->Star);
    ShowPartIcon(ImageIcon.Get(), *SelfData);
    if (TextName) TextName->SetText(GameLocalization::Get(engine::Format("id_{0}", SelfData->Id)));
    UpdateAmount();
}

void GameLotteryUiItem::Start() {
    // m_Listening keeps a repeated Start from adding the handler twice.
    if (!toggle || m_Listening) return;
    m_Listening = true;
    toggle->onValueChanged.Add(this, &GameLotteryUiItem::SelectChange);
}

void GameLotteryUiItem::SelectChange(bool state) {
    IsSelect = state;
    if (SelectMaskImage) SelectMaskImage->SetActive(state);
}

// Entering or leaving selection mode drops the earlier pick. The toggle is reset without
// notifying, so SelectChange does not run, and the mask and IsSelect have to be cleared by hand.
void GameLotteryUiItem::SetSelectState(bool State) {
    SelectState = State;
    if (SelectMode) SelectMode->SetActive(State);
    if (SelectMaskImage) SelectMaskImage->SetActive(false);
    IsSelect = false;
    if (toggle) toggle->SetIsOnWithoutNotify(false);
}

void GameLotteryUiItem::UpdateAmount() {
    if (TextAmount && SelfData) TextAmount->SetText(engine::Format("x{0}", GameData::GetPartAmount(SelfData->Id)));
}

void GameLotteryUiItem::ClickBtn(const std::string& pName) {
    if (pName == DissolveBtn && SelfData && GameData::GetPartAmount(SelfData->Id) > 0) DissolveSelf();
}

// ---- Dissolving -----------------------------------------------------------------------------------

void GameLotteryUiItem::DissolveSelf() {
    // IsDissove stays set until the routine is done, so further taps while the popup is open do
    // not start a second one. In selection mode single dissolving is off.
    if (IsDissove || SelectState || !SelfData) return;
    IsDissove = true;
    engine::StartRoutine(this, Dissolve());
}

engine::Routine GameLotteryUiItem::Dissolve() {
    auto* popup = JubDialogManager::CreatePopup<GameDissolveTipsPopup>(GameDissolveTipsPopup::PrefabPath);
    if (!popup) {
        IsDissove = false;
        co_return;
    }
    popup->SelfData = SelfData;
    // The routine and the popup's callback both hold the counter, so it stays valid whichever ends
    // first. It remains 0 if the popup closes without calling back.
    auto received = std::make_shared<int>(0);
    popup->DissolveAc = [received](int count) { *received = count; };
    // The reference turns false once the popup's object is destroyed, which is how the routine
    // learns that it has closed.
    engine::Ref<engine::GameObject> shown(popup->gameObject());
    while (shown) co_await engine::NextFrame();

    // Read after the wait, as the amount may have changed while the popup was open. With 3 owned
    // and 5 received, the count is cut to 3; at a SplitNum of 10 that pays 30 gems and leaves 0. A
    // negative count becomes 0 and pays nothing.
    const int owned = GameData::GetPartAmount(SelfData->Id);
    const int count = std::clamp(*received, 0, owned);
    if (count > 0) {
        // The pieces go only once their gems are paid.
        if (JubCurrencyBarControl::AddCurrency(JubKeys::GemKey, static_cast<float>(SelfData->SplitNum * count), true, 0))
            GameData::SetPartAmount(SelfData->Id, owned - count);
        else
            engine::LogError(engine::Format("GameLotteryUiItem: 分解{0}失败", SelfData->Id));
    }
    IsDissove = false;
    // With no piece left the event asks for the current group to be shown again; otherwise a new
    // amount text is enough. After a failed payment the stored amount is unchanged, so the text
    // branch runs.
    if (GameData::GetPartAmount(SelfData->Id) <= 0)
        JubEvents::LotteryRefitSelectCateAc.Raise(GameLotteryPopup::NowGroup);
    else
        UpdateAmount();
}

// ---- Template -------------------------------------------------------------------------------------

void GameLotteryUiItem::RegisterTemplate() {
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Image("GameLotteryUiItem").Size(kWidth, kHeight).Color("#2B3340");
        auto* item = root.go()->AddComponent<GameLotteryUiItem>();
        ui::Node star = GradeNode(24, -22);
        star.Anchor({0.0f, 1.0f}).Pos(24, -22);
        ui::Node icon = ui::Image("ImageIcon").Pos(0, 35).Size(80, 80).RaycastTarget(false);
        ui::Node amount = ui::Text("TextAmount", "", 22).Color("#FFFFFF").Anchor({1.0f, 1.0f}).Pos(-30, -20).Size(60, 30)
                              .RaycastTarget(false);
        ui::Node name = ui::Text("TextName", "", 18).Color("#FFFFFF").Pos(0, -28).Size(140, 28).RaycastTarget(false);
        ui::Node dissolve = FrameUi::LabelledButton(DissolveBtn, "txt_btn_lottery_dissolve").Pos(0, -76).Size(130, 48);
        dissolve.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickBtn(DissolveBtn); });
        // The selection layer covers the item so that a tap in selection mode picks it.
        ui::Node select = ui::Panel("SelectMode").Stretch().Active(false);
        // A bare switch over the whole item; the mask shows what it picked.
        ui::Node pick = ui::Image("Toggle").Stretch().Color(engine::Color::clear());
        auto* sw = pick.go()->AddComponent<engine::Toggle>();
        sw->targetGraphic = pick.Get<engine::Image>();
        sw->SetIsOnWithoutNotify(false);
        // Lies above the switch but takes no raycasts, so a second tap still reaches the toggle
        // and undoes the pick.
        ui::Node mask = ui::Image("SelectMaskImage").Stretch().Color(engine::Color(0.2f, 0.7f, 0.3f, 0.45f))
                            .RaycastTarget(false).Active(false);
        select.Add(pick).Add(mask);
        // Later children lie on top, so the selection layer goes in last to cover the dissolve
        // button.
        root.Add(star).Add(icon).Add(amount).Add(name).Add(dissolve).Add(select);
        item->TextStar.Reset(star.Get<engine::Image>());
        item->ImageIcon.Reset(icon.Get<engine::Image>());
        item->TextAmount.Reset(amount.Get<engine::Text>());
        item->TextName.Reset(name.Get<engine::Text>());
        item->toggle.Reset(pick.Get<engine::Toggle>());
        item->SelectMaskImage.Reset(mask.go());
        item->SelectMode.Reset(select.go());
        return root.go();
    });
}
