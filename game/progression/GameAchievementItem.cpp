/*
 * Shows one achievement row and lets the player claim its reward. An achievement moves through
 * three states: 0 while it is running, 1 when it can be claimed and 2 once it is claimed.
 * GameTaskControl holds that state, and the item keeps just its config row and the last count it
 * read. InitUI compares the count with the target, raises 0 to 1 when the target is met and shows
 * the matching state object; ClickBtn pays and writes 2. RegisterTemplate builds the widgets, so
 * it has to run before Create can find the template.
 */
#include "game/progression/GameAchievementItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubKeys.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameTaskControl.h"
#include "game/progression/ProgressionPay.h"
#include "game/progression/TaskUi.h"
#include "game/state/GameData.h"

namespace {
// Seconds a claimed row keeps its place before it moves to the end of the list.
constexpr float kMoveLastDelay = 0.375f;
// Pictures drawn for the achievement lines ("组id").
constexpr int kIconGroups = 12;
}  // namespace

GameAchievementItem* GameAchievementItem::Create(engine::Transform* tParent,
                                                 std::shared_ptr<GameAchievementGLD> gameAchiGld) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    // Both conditions are tested before anything is instantiated, so a failure leaves no empty row
    // under the parent.
    if (!prefab || !gameAchiGld) return nullptr;
    auto* item = engine::Instantiate(prefab, tParent)->GetComponent<GameAchievementItem>();
    // The row must be set before InitUI, which returns at once without one.
    item->SelfGld = std::move(gameAchiGld);
    item->InitUI();
    return item;
}

int GameAchievementItem::State() const { return SelfGld ? GameTaskControl::AchievementState(*SelfGld) : 0; }

void GameAchievementItem::InitUI() {
    if (!SelfGld) return;
    const GameAchievementGLD& row = *SelfGld;
    m_AchiProgress = GameTaskControl::GetAchievementNum(row.Type);
    // Besides filling the bar and its text, the call returns the progress that decides everything
    // below: 1 or more means the target is met. At 0.6 the colours use entry 0 and the state is 0;
    // at 1 they use entry 1 and a stored 0 becomes 1.
    const float x = TaskUi::ShowProgress(FilledImg.Get(), ProgressTxt.Get(), m_AchiProgress, row.NeedCount);
    if (DesTxt) DesTxt->SetText(row.Des);
    if (TitleTxt) TitleTxt->SetText(row.Name);
    const size_t k = x >= 1.0f ? 1 : 0;
    TaskUi::Tint(TitleTxt.Get(), StateTitleColor, k);
    TaskUi::Tint(ProgressImag.Get(), StateProgColor, k);
    TaskUi::Tint(StateIcon.Get(), StateIconColor1, k);
    TaskUi::Tint(StateIcon2.Get(), StateIconColor2, k);
    for (auto& t : RewardNumTxt)
        if (t) t->SetText(JubKeys::GetStringStr(row.RewardNum));
    // Whatever is not a gem reward gets the gold picture, the same fallback that ClickBtn uses for
    // the payment.
    const size_t sprite = row.RewardType == JubKeys::GemKey ? 0 : 1;
    for (auto& icon : RewardIcons)
        if (icon && sprite < IconSprites.size()) icon->SetSprite(IconSprites[sprite]);
    // Below the target the state is written as 0 whatever it was. At the target just a 0 is
    // raised, so a claimed achievement, with state 2, does not become claimable again on a
    // refresh.
    if (x < 1.0f) {
        GameTaskControl::SetAchievementState(row, 0);
    } else if (State() == 0) {
        GameTaskControl::SetAchievementState(row, 1);
    }
    // The state is read again here because the lines above may have changed it.
    TaskUi::ShowOnly(BtnState, State());
    if (Icon) {
        Icon->SetSprite(engine::Sprite::Load(engine::Format(IconPath, row.GroupID)));
        Icon->SetNativeSize();
    }
    if (TitleNumTxt) TitleNumTxt->SetText(std::to_string(row.NeedCount));
}

void GameAchievementItem::ClickBtn(const std::string& pName) {
    // The claim is checked with GameTaskControl at the moment of the click and does not rely on
    // which button is visible.
    if (pName != GetBtn || !SelfGld || !GameTaskControl::AchievementClaimable(*SelfGld)) return;
    const std::string currency = SelfGld->RewardType == JubKeys::GemKey ? JubKeys::GemKey : JubKeys::GoldKey;
    // The first reward number is the starting point handed to the payment; without one, null is
    // passed.
    engine::Transform* from = !RewardNumTxt.empty() && RewardNumTxt[0] ? RewardNumTxt[0]->transform() : nullptr;
    ProgressionPay::Pay(currency, static_cast<float>(SelfGld->RewardNum), from);
    GameTaskControl::SetAchievementState(*SelfGld, 2);
    TaskUi::ShowOnly(BtnState, State());
    JubAnalysisManager::SendEventByDic("Task_get_achievement_bonus", {{"TaskId", std::to_string(SelfGld->Id)}});
    // The row may be destroyed before the delay ends, so the call holds a Ref and tests it instead
    // of using a bare this.
    engine::Ref<GameAchievementItem> self(this);
    engine::Tween::DelayedCall(this, kMoveLastDelay, [self] {
        if (self) self->transform()->SetAsLastSibling();
    });
}

void GameAchievementItem::RegisterTemplate() {
    namespace ui = engine::ui;
    // Registers the pictures achievement/ico_achieve_1 to achievement/ico_achieve_12, the paths
    // InitUI forms from GroupID. A row with group 13 would need this count raised.
    for (int group = 1; group <= kIconGroups; ++group)
        GameSprites::Icon(engine::Format(IconPath, group), GameSprites::Shape::Ring, "#D9A441");
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        TaskUi::RowParts parts = TaskUi::BuildRow("GameAchievementItem", 3);
        auto* item = parts.root.go()->AddComponent<GameAchievementItem>();
        ui::Node icon = ui::Image("Icon").Size(60, 60).Pos(-320, 20);
        ui::Node num = ui::Text("TitleNumTxt", "", 20).Size(60, 24).Pos(-320, -42);
        ui::Node title = ui::Text("TitleTxt", "", 26).Size(300, 34).Pos(-110, 38).Align(engine::TextAnchor::MiddleLeft);
        ui::Node reward = TaskUi::RewardText("RewardNumTxt", JubKeys::GemKey, 100);
        parts.root.Add(icon).Add(num).Add(title).Add(reward);
        // The description comes ready-made with the row; it is moved to sit under the title, which
        // is at the same x and 30 units higher.
        dynamic_cast<engine::RectTransform*>(parts.desTxt->transform())->SetAnchoredPosition({-110, 8});
        item->Icon.Reset(icon.Get<engine::Image>());
        item->TitleNumTxt.Reset(num.Get<engine::Text>());
        item->TitleTxt.Reset(title.Get<engine::Text>());
        item->RewardNumTxt = {engine::Ref<engine::Text>(reward.Child("Txt").Get<engine::Text>())};
        item->RewardIcons = {engine::Ref<engine::Image>(reward.Child("Icon").Get<engine::Image>())};
        // Gem first, then gold: InitUI picks the picture by this position.
        item->IconSprites = {engine::Sprite::Load(JubKeys::GetCurrencyIcon(JubKeys::GemKey, "s")),
                             engine::Sprite::Load(JubKeys::GetCurrencyIcon(JubKeys::GoldKey, "s"))};
        item->StateIcon.Reset(parts.stateIcon);
        item->StateIcon2.Reset(parts.stateIcon2);
        item->FilledImg.Reset(parts.filled);
        item->ProgressImag.Reset(parts.progressBg);
        item->ProgressTxt.Reset(parts.progressTxt);
        item->DesTxt.Reset(parts.desTxt);
        item->BtnState = parts.states;
        ui::Node get = FrameUi::LabelledButton(GetBtn, "txt_btn_task_get").Size(180, 70);
        get.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickBtn(GetBtn); });
        // The index is the achievement state, so the claim button belongs to 1, the running label
        // to 0 and the claimed label to 2.
        parts.stateNodes[1].Add(get);
        parts.stateNodes[0].Add(TaskUi::StateLabel("txt_task_running"));
        parts.stateNodes[2].Add(TaskUi::StateLabel("txt_task_claimed"));
        TaskUi::SetStateColors(item->StateIconColor1, item->StateIconColor2, item->StateTitleColor, item->StateProgColor);
        return parts.root.go();
    });
}
