/*
 * Draws random parts for one lottery box, adds them to the owned stock and hands them to a reward
 * popup. Two ways lead in, a gem payment through ClickBtn and a rewarded video through OnRvResult,
 * and both end in GetReward. From there GetIndex supplies the current level and Draw picks a part,
 * by weight or, for the guaranteed draw, evenly. Init sets the look and the video callbacks from
 * SelfType, which the draws and the gem button also read, so a box gives nothing before Init has
 * run. RegisterTemplate has to come before Create, which loads the prefab it registers.
 */
#include "game/progression/GameLotteryBoxItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameLotteryRewardPopup.h"
#include "game/progression/GameTaskControl.h"
#include "game/state/PartData.h"
#include "game/state/ProgressionRows.h"

namespace {

namespace ui = engine::ui;

constexpr float kWidth = 330;
constexpr float kHeight = 250;

using PartPtr = std::shared_ptr<PartData>;

// Every entry is equally likely. The list must not be empty, since the index is used unchecked,
// and the cast relies on Range leaving out its upper bound.
template <class T>
T Pick(const std::vector<T>& list) {
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// The first part speaks for its whole group; an empty group, or one that starts with a null, does
// not count as performance.
bool Performance(const RowList<PartData>& group) {
    return !group.empty() && group.front() && group.front()->Tab == JubKeys::RefitTabProp;
}

// The parts of a group above grade 0, and with `level` >= 0 also at or below it.
std::vector<PartPtr> Candidates(const RowList<PartData>& group, int level) {
    std::vector<PartPtr> out;
    // With level 3, grades 0, 2, 3 and 5 leave the parts of grade 2 and 3. A level of -1 lifts the
    // upper limit but still leaves out grade 0, and level 0 lets nothing through.
    for (const auto& part : group)
        if (part && part->Star > 0 && (level < 0 || part->Star <= level)) out.push_back(part);
    return out;
}

// Picks a performance group first and then a part within it, both evenly, without looking at the
// box's weight rows. The odds of a part thus depend on the size of its group: with two groups of 2
// and 10 candidates, a part has a chance of 1 in 4 in the first and 1 in 20 in the second.
PartPtr GuaranteedDraw(int level) {
    // Holds pointers into the dictionary instead of copies of the lists; they stay good because
    // nothing here changes the dictionary before the pick is made.
    std::vector<const RowList<PartData>*> groups;
    for (const auto& [group, parts] : GameData::Instance().PartDataGroupDic)
        if (Performance(parts)) groups.push_back(&parts);
    if (groups.empty()) return nullptr;
    const auto candidates = Candidates(*Pick(groups), level);
    return candidates.empty() ? nullptr : Pick(candidates);
}

}  // namespace

// ---- Draw -----------------------------------------------------------------------------------------

int GameLotteryBoxItem::WeightRowFor(const RowList<GameLotteryWeight>& rows, int r) {
    if (rows.empty()) return -1;
    int total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A null row weighs 0 but keeps its place, so the returned index still fits the caller's
        // list. With weights 10, 30 and 60, r = 10 gives row 0, r = 11 gives row 1 and r = 41
        // gives row 2.
        total += rows[i] ? rows[i]->Weight : 0;
        if (total >= r) return static_cast<int>(i);
    }
    return 0;
}

PartPtr GameLotteryBoxItem::Draw(int boxId, bool prop, int level) {
    GameData& data = GameData::Instance();
    // The guaranteed draw does not depend on the box, so boxId goes unused on this path.
    if (prop) return GuaranteedDraw(level);
    const auto* rows = data.AllGameLotteryWeughtDic.find(boxId);
    if (!rows || rows->empty()) return nullptr;
    int sum = 0;
    for (const auto& row : *rows) sum += row ? row->Weight : 0;
    // The rows were checked for being empty above, so the index is never -1 here and the cast to
    // size_t keeps its value.
    const int index = WeightRowFor(*rows, engine::Random::Range(0, sum));
    const auto& row = (*rows)[static_cast<size_t>(index)];
    // TypeId of the row is the key of a part group. A null row or an unknown group ends the draw
    // with null.
    const auto* group = row ? data.PartDataGroupDic.find(row->TypeId) : nullptr;
    if (!group) return nullptr;
    // Taken without a level limit first, because the tab that decides about the limit is read from
    // the first candidate. For appearance parts this list is already the final one.
    auto candidates = Candidates(*group, -1);
    if (candidates.empty()) return nullptr;
    // Appearance parts come at any grade, performance parts only within the level.
    if (candidates.front()->Tab != JubKeys::RefitTabOutlook) candidates = Candidates(*group, level);
    return candidates.empty() ? nullptr : Pick(candidates);
}

// The level is read anew for each draw, so no stale value is kept in the item. A draw that finds
// nothing is logged with the box id and returned as null for the caller to skip.
PartPtr GameLotteryBoxItem::GetIndex(bool Prop) const {
    if (!SelfType) return nullptr;
    PartPtr part = Draw(SelfType->Id, Prop, GameCurPopularityLevel::CarPopularityLevel());
    if (!part)
        engine::LogWarning(engine::Format("GameLotteryBoxItem: 配件包{0}没有可抽的配件", SelfType->Id));
    return part;
}

std::vector<PartPtr> GameLotteryBoxItem::GetReward() {
    std::vector<PartPtr> drawn;
    if (!SelfType) return drawn;
    for (int i = 0; i < SelfType->RewardCount; ++i) {
        // For box 2 with a RewardCount of 5, i = 0 to 3 are weighted draws and i = 4 is the
        // guaranteed one. Other boxes have weighted draws only.
        const bool prop = SelfType->Id == GuaranteedBoxId && i == SelfType->RewardCount - 1;
        PartPtr part = GetIndex(prop);
        // A failed draw is left out and not repeated, so the result can be shorter than
        // RewardCount.
        if (!part) continue;
        // The amount is read again for each part, so duplicates add up: a part owned 3 times and
        // drawn twice goes to 4 and then to 5.
        GameData::SetPartAmount(part->Id, GameData::GetPartAmount(part->Id) + 1);
        drawn.push_back(part);
    }
    // The stock is already booked at this point, so the player keeps the parts even if no popup
    // can be created. The popup gets a copy of the list because it is also the return value.
    if (auto* popup = JubDialogManager::CreatePopup<GameLotteryRewardPopup>(GameLotteryRewardPopup::PrefabPath))
        popup->RewardDatas = drawn;
    // Both counters are raised once per opened box, not once per part.
    GameTaskControl::UpdateAchievementAc.Raise(GameAchievementType::OpenBoxCount);
    GameTaskControl::UpdateDailyTaskAc.Raise(GameTaskType::OpenBoxCount);
    return drawn;
}

// ---- Buttons --------------------------------------------------------------------------------------

void GameLotteryBoxItem::ClickBtn(const std::string& pName) {
    if (pName != LotteryBtn || !SelfType) return;
    // Checked ahead of the payment so that a balance that is too low gets its own message. A
    // balance equal to the price is enough.
    if (JubKeys::GetCurrency(JubKeys::GemKey) < static_cast<float>(SelfType->Num)) {
        JubTipMessage::Show(GameLocalization::Get(JubKeys::GetNotEnoughKey(JubKeys::GemKey)), JubKeys::GemKey, 300);
        return;
    }
    engine::Log("点击抽奖");
    // Never a box for gems that could not be taken.
    if (!JubCurrencyBarControl::AddCurrency(JubKeys::GemKey, static_cast<float>(-SelfType->Num), true, PayDelay)) return;
    GetReward();
}

// A result of false leaves everything as it was: no parts, no popup and no task progress.
void GameLotteryBoxItem::OnRvResult(bool obj) {
    if (!obj) return;
    engine::Log("Rv抽奖");
    GetReward();
}

// ---- Set-up ---------------------------------------------------------------------------------------

GameLotteryBoxItem* GameLotteryBoxItem::Create(engine::Transform* tParent, std::shared_ptr<GameLotteryType> gameLotteryType) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    // Callers have to expect null, both for a missing type and for a template that cannot be
    // loaded.
    if (!prefab || !gameLotteryType) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab, tParent);
    go->SetName(engine::Format("GameLotteryBoxItem_{0}", gameLotteryType->Id));
    auto* item = go->GetComponent<GameLotteryBoxItem>();
    if (item) item->Init(std::move(gameLotteryType));
    return item;
}

void GameLotteryBoxItem::Init(std::shared_ptr<GameLotteryType> gameLotteryType) {
    SelfType = std::move(gameLotteryType);
    if (!SelfType) return;
    const bool gem = SelfType->type == TypeGem;
    // A box of any other type keeps SelfType, but its look stays as the template built it and no
    // video callbacks are set.
    if (!gem && SelfType->type != TypeGold) return;
    // One index serves all three sprite pairs: 0 is the normal box and 1 the gem box, in the order
    // in which RegisterTemplate fills them.
    const size_t k = gem ? 1 : 0;
    if (BgImage) BgImage->SetSprite(BgSprites[k]);
    if (BoxIcon) BoxIcon->SetSprite(BoxSprite[k]);
    if (RewardIcon) RewardIcon->SetSprite(RewardSprites[k]);
    if (HeigherTip) HeigherTip->SetActive(gem);
    if (TitileTxt)
        TitileTxt->SetText(GameLocalization::Get(gem ? "txt_lottery_box_gem" : "txt_lottery_box_normal"));
    // The two buttons share one spot in the template, so exactly one of them may be active.
    if (GemBtn) GemBtn->SetActive(gem);
    if (BtnRv) BtnRv->gameObject()->SetActive(!gem);
    if (gem) {
        if (TypeIcon) {
            TypeIcon->gameObject()->SetActive(true);
            TypeIcon->SetSprite(engine::Sprite::Load(JubKeys::GetCurrencyIcon(JubKeys::GemKey, "s")));
            // Without a loaded sprite there is no size to take over, and the icon keeps the 36 by
            // 36 of the template.
            if (TypeIcon->sprite()) TypeIcon->SetNativeSize();
        }
        if (SpendNum) SpendNum->SetText(std::to_string(SelfType->Num));
    } else if (BtnRv) {
        BtnRv->RvKey = RvKey;
        BtnRv->AnalysisKey = RvKey;
        BtnRv->RvPlace = "内容_RV普通宝箱";
        BtnRv->RvType = "内容";
        // The callbacks are stored in the button and can run long after this call, so they hold a
        // Ref and test it before touching the item.
        engine::Ref<GameLotteryBoxItem> self(this);
        BtnRv->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResult(ok);
        };
        BtnRv->OnRvClickAc = [self](bool) {
            if (self) self->OnClickRVBtn();
        };
    }
    if (RewardCountTxt) RewardCountTxt->SetText(engine::Format("x {0}", SelfType->RewardCount));
}

// Puts empty lambdas in place of the callbacks instead of clearing them, so a result that arrives
// late still has something to call and no longer reaches this item.
void GameLotteryBoxItem::OnDestroy() {
    if (!BtnRv) return;
    BtnRv->OnRewardAc = [](bool) {};
    BtnRv->OnRvClickAc = [](bool) {};
}

// ---- Template -------------------------------------------------------------------------------------

void GameLotteryBoxItem::RegisterTemplate() {
    // Makes repeated calls harmless, as the lottery popup calls this each time its own template is
    // registered.
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    // Plates drawn once a runtime rather than with every copy of the template.
    GameSprites::Icon("_lottery/lottery_box_bg_0", GameSprites::Shape::Square, "#466EA0", 330);
    GameSprites::Icon("_lottery/lottery_box_bg_1", GameSprites::Shape::Square, "#784696", 330);
    GameSprites::Icon("_lottery/lottery_box_0", GameSprites::Shape::Square, "#C48C50", 110);
    GameSprites::Icon("_lottery/lottery_box_1", GameSprites::Shape::Square, "#E6BE3C", 110);
    GameSprites::Icon("_lottery/lottery_reward_0", GameSprites::Shape::Square, "#C8C8C8", 44);
    GameSprites::Icon("_lottery/lottery_reward_1", GameSprites::Shape::Square, "#FFD75A", 44);
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        // Plain white, as a tint would change the colours of the plate sprite that Init puts on
        // this image.
        ui::Node root = ui::Image("GameLotteryBoxItem").Size(kWidth, kHeight).Color("#FFFFFF");
        auto* item = root.go()->AddComponent<GameLotteryBoxItem>();
        ui::Node title = ui::Text("TitileTxt", "", 28).Color("#FFFFFF").Pos(0, 100).Size(300, 40).RaycastTarget(false);
        ui::Node box = ui::Image("BoxIcon").Pos(-70, 20).Size(110, 90).Color("#FFFFFF").RaycastTarget(false);
        ui::Node tip = ui::Text("HeigherTip", GameLocalization::Get("txt_lottery_higher_tip"), 18)
                           .Color("#FFE27A").Pos(0, -32).Size(300, 28).RaycastTarget(false);
        ui::Node reward = ui::Image("RewardIcon").Pos(50, 20).Size(44, 44).Color("#FFFFFF").RaycastTarget(false);
        ui::Node count = ui::Text("RewardCountTxt", "", 26).Color("#FFFFFF").Pos(115, 20).Size(90, 36).RaycastTarget(false);
        ui::Node gemBtn = FrameUi::GameButton(LotteryBtn, "").Pos(0, -85).Size(220, 70);
        ui::Node gemIcon = ui::Image("TypeIcon").Pos(-45, 0).Size(36, 36).RaycastTarget(false);
        ui::Node spend = ui::Text("SpendNum", "", 28).Color("#FFFFFF").Pos(25, 0).Size(110, 40).RaycastTarget(false);
        gemBtn.Add(gemIcon).Add(spend);
        gemBtn.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickBtn(LotteryBtn); });
        ui::Node rv = ui::Image("BtnRv").Color("#3FA34D").Pos(0, -85).Size(220, 70)
                          .Add(FrameUi::Caption(GameLocalization::Get("txt_btn_lottery_rv")));
        auto* rvBtn = rv.go()->AddComponent<JubAdsBtnRv>();
        rvBtn->buttonName = "BtnRv";
        root.Add(title).Add(box).Add(tip).Add(reward).Add(count).Add(gemBtn).Add(rv);
        // The references are filled once on the template's item; Init then relies on them but
        // tests each before use.
        item->BgImage.Reset(root.Get<engine::Image>());
        item->TitileTxt.Reset(title.Get<engine::Text>());
        item->BoxIcon.Reset(box.Get<engine::Image>());
        item->HeigherTip.Reset(tip.go());
        item->RewardIcon.Reset(reward.Get<engine::Image>());
        item->RewardCountTxt.Reset(count.Get<engine::Text>());
        item->GemBtn.Reset(gemBtn.go());
        item->TypeIcon.Reset(gemIcon.Get<engine::Image>());
        item->SpendNum.Reset(spend.Get<engine::Text>());
        item->BtnRv.Reset(rvBtn);
        // The order has to match the index in Init: normal first, gem second. The sprites exist by
        // now because the Icon calls run before this builder is registered.
        item->BgSprites = {engine::Sprite::Load("_lottery/lottery_box_bg_0"),
                           engine::Sprite::Load("_lottery/lottery_box_bg_1")};
        item->BoxSprite = {engine::Sprite::Load("_lottery/lottery_box_0"),
                           engine::Sprite::Load("_lottery/lottery_box_1")};
        item->RewardSprites = {engine::Sprite::Load("_lottery/lottery_reward_0"),
                               engine::Sprite::Load("_lottery/lottery_reward_1")};
        return root.go();
    });
}
