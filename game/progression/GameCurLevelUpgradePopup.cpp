/*
 * Pays the level-up reward as the popup opens, then plays a staged intro that shows it.
 * ProcessStart stores the coins and the part and starts ShowLevelUp, which fills the reward rows
 * and at its end frees the buttons. A plain claim stores nothing more: it moves the currency bar's
 * display and closes the popup. A finished video stores the reward a second time. m_GoldStored and
 * m_GoldShown track what was saved and what the bar has shown, and ClosePopup brings the bar up to
 * date with the difference.
 */
#include "game/progression/GameCurLevelUpgradePopup.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameBtnAnimControl.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/lot/LotUi.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/progression/GameCurLevelUpgradeItem.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameRateUsPopup.h"
#include "game/state/CarConfiguration.h"
#include "game/state/CurGLD.h"
#include "game/state/EconomyRows.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

engine::Ref<GameCurLevelUpgradePopup> GameCurLevelUpgradePopup::Instance;

namespace {
// Has the runtime clear the static Instance on its static reset, so it does not keep pointing at a
// popup from before.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCurLevelUpgradePopup::Instance.Reset(); });
    return true;
}();

constexpr const char* kShowSound = "_Sounds/LevleUp_01";
constexpr const char* kLevelSound = "_Sounds/levelupg";
constexpr const char* kLevelUpEvent = "kestra_game_levelup";
constexpr const char* kGoldIcon = "Icons/icon_dollar_XL";
constexpr const char* kCarIcon = "cars/ico_{0}";
constexpr const char* kPlaceIcon = "Icons/ico_stall_reward";
constexpr const char* kBarnCaption = "txt_levelup_barn_places";
constexpr const char* kSellCaption = "txt_levelup_sell_places";
constexpr const char* kShowCaption = "txt_levelup_show_places";
constexpr const char* kPartCaption = "txt_levelup_parts";
constexpr const char* kPartIconColor = "#8A6FD1";

// Heights in local units: the plate drops from 400 to 44, and later the whole emblem rises to 522
// to make room for the reward panel.
constexpr float kLevelBgStartY = 400.0f;
constexpr float kLevelBgEndY = 44.0f;
constexpr float kIconAlphaEndY = 522.0f;
constexpr float kPopScale = 1.5f;
constexpr float kPopTime = 0.16f;
constexpr float kClaimScale = 1.2f;
constexpr float kClaimTime = 0.3f;

void PlaySound(const char* clip) {
    if (JubSoundManager* sound = JubSoundManager::Instance()) sound->PlaySound(clip, SoundLayer::Main);
}

// Scales evenly on the three axes and skips an empty reference, so callers need not test theirs.
void SetScale(const engine::Ref<engine::Transform>& t, float s) {
    if (t) t->SetLocalScale(glm::vec3(s));
}

// The part that comes with a level, or null when the row is missing or names none. Payment and
// display both ask here, so the part shown is the part paid.
std::shared_ptr<PartData> LevelPart(const CarPopularityLevelGLD* row) {
    if (!row || row->RefitType.empty()) return nullptr;
    return GameData::Instance().PartDataAllDic.get(row->RefitType);
}

// Part pictures are drawn on first use, whoever asks first.
std::string PartIcon(const PartData& part) {
    const std::string icon = part.GetIcon();
    if (!engine::Resources::IsRegistered(icon)) GameSprites::Icon(icon, GameSprites::Shape::Square, kPartIconColor);
    return icon;
}
}  // namespace

// ---- Open -----------------------------------------------------------------------------------------

void GameCurLevelUpgradePopup::ProcessStart() {
    Instance.Reset(this);
    JubPopupBase::ProcessStart();
    const int level = GameCurPopularityLevel::CarPopularityLevel();
    // The level is already the new one at this point. If it has no config row, a warning is logged
    // and the popup carries on with a reward of 0 coins.
    SelfLevelGLD = GameData::Instance().AllPopularityLvDic.get(level);
    if (!SelfLevelGLD) engine::LogWarning(engine::Format("GameCurLevelUpgradePopup: 没有等级{0}的配置", level));
    RewardCoin = SelfLevelGLD ? SelfLevelGLD->RewardCoin : 0;
    // Paid before the intro starts, so closing the popup early does not lose the reward.
    // RewardCoin has to be set first, since the payment reads it.
    GetReallyReWard();
    SetUpRvBtn();
    // The rows must be empty before the intro adds icons, because the length of RewardItemList
    // decides which row an icon goes to.
    ClearRewardRows();
    engine::StartRoutine(this, ShowLevelUp());
    // Reports the step as new and previous level: on reaching level 5, aflevel is 5 and beflevel
    // is 4.
    GameKestraEvent::SendEvent(kLevelUpEvent, {{"aflevel", static_cast<int64_t>(level)},
                                               {"beflevel", static_cast<int64_t>(level - 1)}});
}

void GameCurLevelUpgradePopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    PlaySound(kShowSound);
}

// Stores one share of the reward: the coins go to the all-time total and to the balance, and the
// level's part, if it has one, goes up by one. It runs at open and again after a finished video.
// With 500 coins, m_GoldStored is 500 after the first call and 1000 after the second.
void GameCurLevelUpgradePopup::GetReallyReWard() {
    const std::string earned = JubKeys::GetAllEarnCurrencyKey(JubKeys::GoldKey);
    const float coin = static_cast<float>(RewardCoin);
    JubKeys::SetCurrency(earned, JubKeys::GetCurrency(earned) + coin);
    JubKeys::SetCurrency(JubKeys::GoldKey, JubKeys::GetCurrency(JubKeys::GoldKey) + coin);
    m_GoldStored += coin;
    engine::LogError(engine::Format("{0}-*----{1}---{2}", JubKeys::GetCurrency(earned),
                                    JubKeys::GetCurrency(JubKeys::GoldKey), RewardCoin));
    if (auto part = LevelPart(SelfLevelGLD.get())) GameData::SetPartAmount(part->Id, GameData::GetPartAmount(part->Id) + 1);
}

void GameCurLevelUpgradePopup::SetUpRvBtn() {
    if (!BtnRv) return;
    BtnRv->RvKey = RvKey;
    BtnRv->AnalysisKey = RvKey;
    BtnRv->RvPlace = "内容_升级奖励RV双倍";
    BtnRv->RvType = "内容";
    // The video's answer can come after the popup is gone, so both handlers hold a Ref and test it
    // before the call.
    engine::Ref<GameCurLevelUpgradePopup> self(this);
    BtnRv->OnRewardAc = [self](bool ok) {
        if (self) self->OnRvResult(ok);
    };
    BtnRv->OnRvClickAc = [self](bool) {
        if (self) self->OnClickRVBtn();
    };
}

void GameCurLevelUpgradePopup::ClearRewardRows() {
    for (const auto& root : {RewardRoot1, RewardRoot2}) {
        if (!root) continue;
        // Walks from the last child to the first, so removing one does not shift the indices still
        // to be visited.
        for (int i = static_cast<int>(root->childCount()) - 1; i >= 0; --i) engine::Destroy(root->GetChild(i)->gameObject());
    }
    RewardItemList.clear();
}

// ---- The staged intro -----------------------------------------------------------------------------

engine::Routine GameCurLevelUpgradePopup::ShowLevelUp() {
    // The fixed waits add up to 3.1 s (0.2 + 1 + 1 + 0.3 + 0.3 + 0.3), and two or more icons add
    // 0.32 s apiece. Three icons make about 4.1 s before the buttons are free.
    const int level = GameCurPopularityLevel::CarPopularityLevel();
    if (RewardRootParent) {
        RewardRootParent->gameObject()->SetActive(true);
        SetScale(RewardRootParent, 1);
    }
    SetScale(RewardRoot1, 1);
    SetScale(RewardRoot2, 1);
    // Panel and buttons start at scale 0 rather than inactive, so the later steps just have to
    // scale them up.
    SetScale(Bg, 0);
    SetScale(BtnBg, 0);
    if (IconAlpha) {
        IconAlpha->SetAlpha(0);
        IconAlpha->transform()->SetLocalPosition(glm::vec3(0));
    }
    // The old level is shown first; the number changes once the plate has landed, for example from
    // 4 to 5.
    if (LevelTxt) LevelTxt->SetText(engine::Format("{0}", level - 1));
    if (LevelBg) LevelBg->SetLocalPosition({0, kLevelBgStartY, 0});
    if (TitleBg) TitleBg->SetLocalPosition(glm::vec3(0));
    co_await engine::Seconds(0.2);

    if (IconAlpha) engine::Tween::Alpha(IconAlpha.Get(), 1.0f, 1.0f);
    // The tween and the wait after it both last one second, so the number, the sparkle and the
    // sound come as the plate settles. OutBack carries the plate a little past its end position
    // before it comes to rest.
    if (LevelBg) engine::Tween::MoveLocalY(LevelBg.Get(), kLevelBgEndY, 1.0f).SetEase(engine::Ease::OutBack);
    co_await engine::Seconds(1);

    if (LevelTxt) LevelTxt->SetText(engine::Format("{0}", level));
    if (Partic) Partic->Play();
    PlaySound(kLevelSound);
    co_await engine::Seconds(1);

    if (IconAlpha) engine::Tween::MoveLocalY(IconAlpha->transform(), kIconAlphaEndY, 0.3f);
    if (Bg) engine::Tween::Scale(Bg.Get(), 1.0f, 0.3f);
    co_await engine::Seconds(0.3);

    // The icons are made once the panel has grown to full size behind them.
    AddRewardItems();
    co_await PopInItems();
    co_await engine::Seconds(0.3);

    if (BtnBg) engine::Tween::Scale(BtnBg.Get(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    co_await engine::Seconds(0.3);

    if (LevelAnim) LevelAnim->Play(LightAnim);
    // With the layout groups off, the icons keep the places they were given and are not arranged
    // again.
    for (const auto& root : {RewardRoot1, RewardRoot2})
        if (auto* layout = root ? root->GetComponent<engine::LayoutGroup>() : nullptr) layout->SetEnabled(false);
    // Uses IsClick instead of a plain false, so a claim that has already been made keeps the
    // buttons covered.
    if (BtnMask) BtnMask->SetActive(IsClick);
    m_IntroDone = true;
}

void GameCurLevelUpgradePopup::AddRewardItems() {
    // The gold icon is added first, because FlyGold starts the flying coins at the front of the
    // list.
    AddRewardItem(kGoldIcon, JubKeys::GetStringStr(RewardCoin));
    const int level = GameCurPopularityLevel::CarPopularityLevel();
    GameData& data = GameData::Instance();
    // A chapter opens at the level of its number.
    if (const auto* stages = data.AllCurGLDDic.find(level))
        for (const auto& stage : *stages) {
            if (!stage) continue;
            const auto car = data.AllCarConfigurationDic.get(stage->CarTypeID);
            // A car without a config entry is captioned with its raw type id.
            AddRewardItem(engine::Format(kCarIcon, stage->CarTypeID),
                          car ? GameLocalization::Get(car->NameKey()) : stage->CarTypeID);
        }
    const CarPopularityLevelGLD* row = SelfLevelGLD.get();
    // Just the place counts above zero get an icon: 2 barn, 0 sell and 1 refit place give two
    // icons.
    if (row && row->BarnPort > 0) AddRewardItem(kPlaceIcon, GameLocalization::Format(kBarnCaption, row->BarnPort));
    if (row && row->SellPort > 0) AddRewardItem(kPlaceIcon, GameLocalization::Format(kSellCaption, row->SellPort));
    if (row && row->RefitPort > 0) AddRewardItem(kPlaceIcon, GameLocalization::Format(kShowCaption, row->RefitPort));
    const auto part = LevelPart(row);
    if (part) AddRewardItem(PartIcon(*part), GameLocalization::Format(kPartCaption, 1));
    if (!RefitIconMini) return;
    // The badge around the small part picture is shown or hidden as a whole, so the picture has to
    // stay its direct child.
    if (engine::Transform* holder = RefitIconMini->transform()->parent()) holder->gameObject()->SetActive(part != nullptr);
    if (part) RefitIconMini->SetSprite(engine::Sprite::Load(PartIcon(*part)));
}

void GameCurLevelUpgradePopup::AddRewardItem(const std::string& pIcon, const std::string& pCaption) {
    // The first RowSize icons go to the upper row and the later ones to the lower. An icon that
    // could not be made is not added to the list and so takes no place in this count.
    const auto& root = RewardItemList.size() < static_cast<size_t>(RowSize) ? RewardRoot1 : RewardRoot2;
    GameCurLevelUpgradeItem* item = GameCurLevelUpgradeItem::Create(root.Get());
    if (!item) return;
    item->Set(pIcon, pCaption);
    RewardItemList.emplace_back(item);
}

// Pops the icons one after another: 0.16 s up to 1.5 times the size and 0.16 s back to 1, so five
// icons take 1.6 s. The references are tested again after a wait, because an icon can be destroyed
// in the meantime.
engine::Routine GameCurLevelUpgradePopup::PopInItems() {
    // A single icon simply stands there.
    if (RewardItemList.size() < 2) co_return;
    // They are hidden together first, so the later icons do not stand in view before their turn.
    for (const auto& item : RewardItemList)
        if (item) item->transform()->SetLocalScale(glm::vec3(0));
    for (const auto& item : RewardItemList) {
        if (item) engine::Tween::Scale(item->transform(), kPopScale, kPopTime);
        co_await engine::Seconds(kPopTime);
        if (item) engine::Tween::Scale(item->transform(), 1.0f, kPopTime);
        co_await engine::Seconds(kPopTime);
    }
}

// ---- Claims ---------------------------------------------------------------------------------------

void GameCurLevelUpgradePopup::ClickChildBtn(const std::string& pName) {
    // The plain claim shows a single share. The video button does not come through here; its
    // result arrives in OnRvResult.
    if (pName == GetBtn) GetReward(1);
    if (pName == CloseBtn) ClosePopup();
}

// Plays the claim once; IsClick turns later calls away. rote multiplies the gold shown on the bar,
// and nothing is stored here.
void GameCurLevelUpgradePopup::GetReward(int rote) {
    if (IsClick) return;
    IsClick = true;
    if (BtnMask) BtnMask->SetActive(true);
    if (Bg) Bg->gameObject()->SetActive(false);
    if (BtnBg) BtnBg->gameObject()->SetActive(false);
    if (IconAlpha) IconAlpha->SetAlpha(0);
    // Called while the reward icons still stand in place, since the coins start from the first
    // icon's position.
    FlyGold(rote);
    if (!RewardRootParent) {
        ClosePopup();
        return;
    }
    engine::Ref<GameCurLevelUpgradePopup> self(this);
    engine::Tween::Scale(RewardRootParent.Get(), kClaimScale, kClaimTime).SetEase(engine::Ease::OutBack);
    // The rows grow to 1.2 in 0.3 s, and the shrink waits until 0.6 s and takes 0.3 s more, so the
    // popup closes about 0.9 s after the claim.
    engine::Tween::Scale(RewardRootParent.Get(), 0.0f, kClaimTime).SetDelay(2 * kClaimTime).OnComplete([self] {
        if (self) self->ClosePopup();
    });
}

void GameCurLevelUpgradePopup::FlyGold(int rote) {
    // With 500 coins, a plain claim shows 500 and a video claim 1000, which matches the one or two
    // payments stored.
    const float gold = static_cast<float>(rote * RewardCoin);
    auto* bar = JubCurrencyBarControl::GetCurrencyBar(JubKeys::GoldKey);
    if (!bar) return;
    // The amounts were stored at open: only the bar's display moves.
    bar->AddValue(gold, false, GameData::Instance().ComFlyTime);
    m_GoldShown += gold;
    // Without a reward icon the coins start from the level number; without that too, just the bar
    // moves.
    const engine::Transform* from = !RewardItemList.empty() && RewardItemList.front()
                                        ? RewardItemList.front()->transform()
                                        : (LevelTxt ? LevelTxt->transform() : nullptr);
    if (from && bar->IconTrans) ComFlyIconTool::FlyIcon(JubKeys::GoldKey, from->position(), bar->IconTrans->position(), false);
}

void GameCurLevelUpgradePopup::OnRvResult(bool obj) {
    // An unfinished video changes nothing, so the player can still claim the plain reward or try
    // again.
    if (!obj) return;
    // After an earlier claim this call returns at once, but the payment below is still stored; its
    // 500 coins then count as stored and not shown, and ClosePopup adds them to the bar.
    GetReward(2);
    GetReallyReWard();
}

// ---- Close ----------------------------------------------------------------------------------------

void GameCurLevelUpgradePopup::ClosePopup() {
    // While handleBackEvent is false the whole close is skipped, including the bar's catch-up, the
    // lot refresh and the rating popup.
    if (!handleBackEvent) return;
    JubPopupBase::ClosePopup();
    // Closed before a claim (or paid again by a late video): the bar catches up with what was stored.
    if (auto* bar = JubCurrencyBarControl::GetCurrencyBar(JubKeys::GoldKey); bar && m_GoldStored > m_GoldShown) {
        bar->AddValue(m_GoldStored - m_GoldShown, false);
        // Levels the two counts, so a second close does not add the same gold to the bar again.
        m_GoldShown = m_GoldStored;
    }
    RefreshLot();
    GameRateUsPopup::Create(GameCurPopularityLevel::CarPopularityLevel());
}

// Tells the rest of the lot about the new level: the handlers are called for sell ports still in
// the Locked state, the red points are refreshed, and the race button is active from level 3 on.
void GameCurLevelUpgradePopup::RefreshLot() {
    if (GameCarsSellManager::Instance && GameCarsSellManager::UpdateSellCarPortAc.HasHandlers())
        for (auto& [index, port] : GameCarsSellManager::AllCarSellPortDic())
            if (port.State() == CarSellPort::Locked) GameCarsSellManager::UpdateSellCarPortAc(index);
    if (GameBtnAnimControl::RedPointAc.HasHandlers()) GameBtnAnimControl::RedPointAc.Raise();
    if (GameManager* manager = GameManager::Instance.Get(); manager && manager->Btn_RefitRace)
        manager->Btn_RefitRace->SetActive(GameCurPopularityLevel::CarPopularityLevel() > 2);
}

// ---- Template -------------------------------------------------------------------------------------

namespace {
constexpr float kContentWidth = 720.0f;
constexpr float kContentHeight = 1240.0f;

engine::ui::Node ChildButton(GameCurLevelUpgradePopup* popup, const std::string& name, const char* labelKey) {
    engine::ui::Node button = FrameUi::LabelledButton(name, labelKey);
    engine::Ref<GameCurLevelUpgradePopup> ref(popup);
    // The name is copied into the handler, because the parameter is a reference that may not
    // outlive this call.
    button.Get<JubCommButtonView>()->WireClick(popup, [ref, name] {
        if (ref) ref->ClickChildBtn(name);
    });
    return button;
}

// The emblem: the level number dropping in on its plate, the title, the sparkle and the light.
engine::ui::Node BuildEmblem(GameCurLevelUpgradePopup& popup) {
    namespace ui = engine::ui;
    // The emblem starts fully transparent, as ShowLevelUp expects, and lets clicks through to what
    // lies beneath. The canvas group read back below is the one the intro fades in.
    ui::Node emblem = ui::Panel("IconAlpha").Size(300, 300).Alpha(0.0f).BlocksRaycasts(false);
    ui::Node light = ui::Image("LevelLight").Size(300, 300).Color("#FFF2B0").RaycastTarget(false)
                         .With<engine::Animator>([](engine::Animator& a) {
                             // The state named LightAnim is the one the intro plays at its end, so
                             // the name must stay tied to that constant.
                             a.AddState("Idle", 1.0f, true);
                             a.AddState(GameCurLevelUpgradePopup::LightAnim, 2.0f, true);
                         });
    ui::Node star = ui::Image("LevelEmblem").Size(240, 240).Color("#F5B82E").RaycastTarget(false);
    ui::Node level = ui::Text("LevelTxt", "", 90).Size(200, 110).Color("#FFFFFF");
    ui::Node plate = ui::Image("LevelBg").Size(200, 120).Color("#E8508A").RaycastTarget(false).Add(level);
    ui::Node title = ui::Text("TitleTxt", GameLocalization::Get("txt_levelup_title"), 40).Size(560, 60).Pos(0, -160)
                         .Color("#333333");
    ui::Node titleBg = ui::Panel("TitleBg").Size(560, 60).Add(title);
    ui::Node sparkle = ui::Panel("Partic").With<engine::ParticleSystem>([](engine::ParticleSystem& p) {
        // The sparkle does not start by itself: the intro plays it as one burst of 30 when the new
        // level number appears.
        p.playOnAwake = false;
        p.loop = false;
        p.duration = 1.0f;
        p.burstCount = 30;
    });
    ui::Node partIcon = ui::Image("RefitIconMini").Size(70, 70).RaycastTarget(false);
    // Hidden until AddRewardItems finds a part for the level.
    ui::Node partBadge = ui::Image("RefitIconMiniBg").Size(90, 90).Pos(120, -90).Color("#FFFFFF").RaycastTarget(false)
                             .Add(partIcon).Active(false);
    emblem.Add(light).Add(star).Add(plate).Add(titleBg).Add(sparkle).Add(partBadge);
    popup.IconAlpha.Reset(emblem.Get<engine::CanvasGroup>());
    popup.LevelAnim.Reset(light.Get<engine::Animator>());
    popup.LevelTxt.Reset(level.Get<engine::Text>());
    popup.LevelBg.Reset(plate.rect());
    popup.TitleBg.Reset(titleBg.rect());
    popup.Partic.Reset(sparkle.Get<engine::ParticleSystem>());
    popup.RefitIconMini.Reset(partIcon.Get<engine::Image>());
    return emblem;
}

engine::ui::Node BuildRewards(GameCurLevelUpgradePopup& popup) {
    namespace ui = engine::ui;
    ui::Node parent = ui::Panel("RewardRootParent").Size(680, 380).Pos(0, 40);
    // Rows 170 high at 95 and -95 leave a gap of 20 between them and fit the parent's height of
    // 380.
    ui::Node row1 = ui::Row("RewardRoot1").Size(660, 170).Pos(0, 95).Spacing(12).ChildAlignment(engine::TextAnchor::MiddleCenter);
    ui::Node row2 = ui::Row("RewardRoot2").Size(660, 170).Pos(0, -95).Spacing(12).ChildAlignment(engine::TextAnchor::MiddleCenter);
    parent.Add(row1).Add(row2);
    popup.RewardRootParent.Reset(parent.rect());
    popup.RewardRoot1.Reset(row1.rect());
    popup.RewardRoot2.Reset(row2.rect());
    return parent;
}

engine::ui::Node BuildButtons(GameCurLevelUpgradePopup* popup) {
    namespace ui = engine::ui;
    ui::Node get = ChildButton(popup, GameCurLevelUpgradePopup::GetBtn, "txt_btn_levelup_get").Size(280, 100).Pos(-170, 0);
    JubAdsBtnRv* rv = nullptr;
    ui::Node rvBtn = LotUi::RvButton("BtnRv", "txt_btn_levelup_rv", 170, 0, &rv);
    rvBtn.Size(300, 100);
    // Up while the intro plays; the intro's end lowers it.
    ui::Node mask = ui::Image("BtnMask").Stretch().Color(engine::Color(0, 0, 0, 0));
    // The mask is added last so that it lies over both buttons; though fully transparent, it takes
    // their clicks while it is active.
    ui::Node buttons = ui::Panel("BtnBg").Size(680, 140).Pos(0, -400).Add(get).Add(rvBtn).Add(mask);
    popup->BtnRv.Reset(rv);
    popup->BtnMask.Reset(mask.go());
    popup->BtnBg.Reset(buttons.rect());
    return buttons;
}
}  // namespace

void GameCurLevelUpgradePopup::RegisterTemplate() {
    // The popup creates its icons from this template during the intro, so it is registered along
    // with the popup.
    GameCurLevelUpgradeItem::RegisterTemplate();
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameCurLevelUpgradePopup>("GameCurLevelUpgradePopup", kContentWidth, kContentHeight);
        parts.content.Color(engine::Color(0, 0, 0, 0));
        ui::Node panel = ui::Image("PanelBg").Size(680, 560).Pos(0, 40).Color("#FFF8E7").RaycastTarget(false);
        ui::Node close = ChildButton(popup, CloseBtn, "txt_btn_task_close").Size(180, 70).Pos(250, 580);
        // Children added later are drawn on top, so the panel comes first. The close button is
        // outside BtnBg and the mask does not cover it: the player can leave during the intro, and
        // for that case ClosePopup settles the bar.
        parts.content.Add(panel).Add(BuildEmblem(*popup)).Add(BuildRewards(*popup)).Add(BuildButtons(popup)).Add(close);
        popup->Bg.Reset(panel.rect());
        return parts.root.go();
    });
}
