/*
 * Runs one card of the stage carousel, from filling it to paying the deposit and entering the buy
 * scene. InitUI sets the look from the row, the popularity level and two saved flags per stage,
 * and SetBtnState then refines it for stages that need a video. GotoCur makes its checks, takes
 * the deposit and enters the scene after a short delay, while OnRvResult saves a video unlock and
 * animates the swap of buttons. SetIcon loads or drops the picture by the card's position, so it
 * has to be called again as the strip moves.
 */
#include "game/market/GameCurViewItem.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/market/CarSale.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameCurViewPopup.h"
#include "game/market/MarketUi.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/state/CurGLD.h"
#include "game/state/GameData.h"

namespace {
constexpr const char* kIsNewKey = "CurIsNewKey_{0}";
constexpr const char* kIsUnLockKey = "CurIsUnLockKey_{0}";
constexpr const char* kPicture = "_leveIBg/bg_{0}_paper";
constexpr const char* kComingSoonPicture = "_leveIBg/bg_commingsoon_paper";
// Seconds between taking the deposit and entering the scene; the card counts as going for all of
// that time.
constexpr float kGoDelay = 1.4f;
constexpr float kTipHeight = 300.0f;

struct StoryUnlock {
    const char* carType;
    const char* message;
};
// Unlocking these stages by video also brings their story message.
constexpr StoryUnlock kStoryUnlocks[] = {{"1002000", "S_Beatles"},
                                         {"1024000", "S_R8"},
                                         {"1028000", "S_M4"},
                                         {"1021000", "S_GTR"},
                                         {"1019000", "S_Qiumingshan_god"}};

int PopularityLevel() { return GameCurPopularityLevel::CarPopularityLevel(); }

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// The flag is stored inverted: 0 means new. A stage with no saved value reads as 0 and is
// therefore new.
bool GameCurViewItem::IsNew(int index) { return engine::Prefs::GetInt(engine::Format(kIsNewKey, index), 0) == 0; }

void GameCurViewItem::SetNew(int index, bool state) {
    engine::Prefs::SetInt(engine::Format(kIsNewKey, index), state ? 0 : 1);
}

// Here too 0 means yes, but the default is 1, so a stage with no saved value is locked. The two
// flags differ only in that default, and SetUnLock must keep writing 0 for unlocked.
bool GameCurViewItem::IsUnLock(int index) {
    return engine::Prefs::GetInt(engine::Format(kIsUnLockKey, index), 1) == 0;
}

void GameCurViewItem::SetUnLock(int index, bool state) {
    engine::Prefs::SetInt(engine::Format(kIsUnLockKey, index), state ? 0 : 1);
}

// Returns null if the template or its component is not available. A null row is valid and still
// goes through InitUI.
GameCurViewItem* GameCurViewItem::Create(engine::Transform* tParent, std::shared_ptr<CurGLD> curGLDs) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, tParent) : nullptr;
    auto* card = go ? go->GetComponent<GameCurViewItem>() : nullptr;
    if (card) card->InitUI(std::move(curGLDs));
    return card;
}

void GameCurViewItem::InitUI(std::shared_ptr<CurGLD> row) {
    SelfCur = std::move(row);
    // CurMsg holds everything except the picture, so hiding it turns a card without a row into a
    // bare picture.
    SetActive(CurMsg, SelfCur != nullptr);
    if (!SelfCur) return;
    if (LevelAnim) LevelAnim->gameObject()->SetActive(false);
    if (PriceTxt) PriceTxt->SetText(JubKeys::GetStringStr(SelfCur->CurPrice));
    // The deposit is a tenth of the price: a car at 20000 shows 2000, the amount GotoCur later
    // takes.
    if (EarnPriceTxt)
        EarnPriceTxt->SetText(GameLocalization::Format("txt_stage_deposit", JubKeys::GetStringStr(static_cast<float>(SelfCur->CurPrice) * CarDeposit)));
    if (CurNameTxt) {
        auto config = GameData::Instance().AllCarConfigurationDic.get(SelfCur->CarTypeID);
        CurNameTxt->SetText(engine::Format("#{0} {1} {2}", SelfCur->index, SelfCur->CurName,
                                           GameLocalization::Get(config ? config->NameKey() : std::string())));
    }
    // A chapter opens when the popularity level reaches its number: at level 3, groups up to 3 are
    // open and group 4 is locked.
    canUnLock = PopularityLevel() >= SelfCur->CurGroupID;
    for (auto& state : BtnState) SetActive(state, false);
    if (BtnRv) BtnRv->gameObject()->SetActive(false);
    // Index 0 is the go button and 1 the lock. All the states were switched off above, so a
    // refilled card keeps nothing from its earlier row.
    SetActive(BtnState[canUnLock ? 0 : 1], true);
    if (BgImage) BgImage->material = canUnLock ? nullptr : UIGray;
    SetActive(IsNewState, canUnLock && IsNew(SelfCur->index));
    // Has to come after the defaults above, because for a video stage it may hide the go button
    // and the badge again.
    SetBtnState();

    const bool sale = CarSale::RunsFor(SelfCur->CarTypeID);
    if (SaleText) {
        // The badge is found as the parent of the text, so the text must stay a direct child of
        // it.
        if (engine::Transform* badge = SaleText->transform()->parent()) badge->gameObject()->SetActive(sale);
        // The discount is shown in tenths: a factor of 0.8 is written as 8, followed by the unit
        // label.
        if (sale) SaleText->SetText(engine::Format("{0}", CarSale::discount.Get() * 10.0f));
    }
    if (BtnRv) {
        // The key carries the stage index, so it has to be set again whenever the card gets
        // another row.
        const std::string key = engine::Format("curUnLock_{0}", SelfCur->index);
        BtnRv->RvKey = key;
        BtnRv->AnalysisKey = key;
        BtnRv->RvPlace = "内容_RV立即卖车";
        BtnRv->RvType = "内容";
        engine::Ref<GameCurViewItem> self(this);
        BtnRv->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResult(ok);
        };
        BtnRv->OnRvClickAc = [self](bool) {
            if (self) self->OnClickRVBtn();
        };
    }
}

void GameCurViewItem::SetBtnState() {
    // A closed chapter keeps its lock: without this return, a video stage would offer its video
    // too early.
    if (!SelfCur || !canUnLock) return;
    // For this lock type the saved flag picks between the go button and the video button, which
    // are never both shown.
    if (SelfCur->LockType == 1) {
        const bool unlocked = IsUnLock(SelfCur->index);
        engine::LogError(engine::Format("关卡 {0} 是否已解锁: {1}", SelfCur->index, unlocked ? "True" : "False"));
        SetActive(BtnState[0], unlocked);
        if (BtnRv) BtnRv->gameObject()->SetActive(!unlocked);
        // Touches the badge only while the stage is new, so unlocking does not bring it back on a
        // stage already visited.
        if (IsNew(SelfCur->index)) SetActive(IsNewState, unlocked);
    } else {
        SetActive(BtnState[0], true);
        if (BtnRv) BtnRv->gameObject()->SetActive(false);
    }
}

// One deposit per opening of the carousel: once any card is going, every card's go button waits.
bool GameCurViewItem::AnyCardGoing() const {
    // The siblings under the strip are the other cards. A card without a parent can only answer
    // for itself.
    const engine::Transform* strip = transform()->parent();
    if (!strip) return isGo;
    for (auto* child : strip->children())
        if (auto* card = child->GetComponent<GameCurViewItem>(); card && card->isGo) return true;
    return false;
}

void GameCurViewItem::GotoCur() {
    // Nothing is spent until every check has passed: no card under way, chapter open, room in the
    // barn, enough gold. Each failed check after this line tells the player why.
    if (isGo || !SelfCur || AnyCardGoing()) return;
    if (!canUnLock) {
        std::string key = engine::Format("txt_tip_notenough_{0}", JubKeys::PopKey);
        for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        JubTipMessage::Show(GameLocalization::Get(key), JubKeys::PopKey, kTipHeight);
        return;
    }
    if (GameCarBarnListPopup::IsBarnFull()) {
        JubTipMessage::Show(GameLocalization::Get("txt_tip_barn_full"), "", kTipHeight);
        return;
    }
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    const float price = static_cast<float>(SelfCur->CurPrice);
    // The full price must be at hand although only the deposit is taken now. For a car at 20000, a
    // balance of 19999 is refused, while 20000 passes and pays 2000.
    if (gold < price) {
        GameCurrencyNotEnoughPopup::ShowLevelGold(gold, price, JubKeys::GoldKey);
        return;
    }
    // Set before any gold moves, so a second tap on this card or a neighbour returns at the top.
    isGo = true;
    const float deposit = price * CarDeposit;
    JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, -deposit, true, 0.5f);
    GameBuySceneManager::DepositPaid = true;
    if (BtnState[0]) {
        if (auto* image = BtnState[0]->GetComponent<engine::Image>()) image->material = UIGray;
        // Switches off the button's own click handling for the wait, on top of the isGo check.
        if (auto* button = BtnState[0]->GetComponent<JubCommButtonView>()) button->handleButtonClick = false;
        GameManager::ComCostMoneyParticle(BtnState[0]->transform(), deposit);
    }
    // The stage has to be stored before the scene is entered below.
    GameBuySceneManager::CurLevel = SelfCur->index;
    engine::Ref<GameCurViewItem> self(this);
    // The tween changes nothing and serves as a timer. The scene change and the close event may
    // destroy the card, so the steps before the last use no member, and the last one tests the
    // reference.
    engine::Tween::Value(this, 0.0f, 1.0f, kGoDelay, [](float) {}).OnComplete([self] {
        GameManager::EnterScene(SceneId::BuyScene);
        GameCurViewPopup::ShouCloseAc.Raise();
        GameBuySceneManager::SendEventForBuyCar(0);
        if (self) self->isGo = false;
    });
    JubAnalysisManager::SendEvent(engine::Format("Buy_car_{0}_{1}", SelfCur->CurGroupID, SelfCur->CurID));
}

bool GameCurViewItem::HasPicture() const { return BgImage && BgImage->sprite() != nullptr; }

// Measured at the canvas's full scale, so a popup still growing in does not pull every card to the centre.
float GameCurViewItem::StripWorldX() const {
    auto* strip = dynamic_cast<engine::RectTransform*>(transform()->parent());
    engine::Transform* root = transform()->root();
    // The card's and the strip's offsets are in canvas units, and the root's scale turns them into
    // world units. With a scale of 0.01, a card at 1800 on a strip moved to -600 gives 1200 * 0.01
    // = 12, outside the band of 10.
    const float unit = root ? root->lossyScale().x : 1.0f;
    const float stripX = strip ? strip->anchoredPosition().x : 0.0f;
    return (transform()->localPosition().x + stripX) * unit;
}

void GameCurViewItem::SetIcon() {
    if (!BgImage) return;
    // Strict on both sides: a card at exactly 10 or -10 counts as outside.
    if (std::abs(StripWorldX()) < IconBand) {
        // Loads only when there is no picture yet, so repeated calls inside the band cost no
        // further loading.
        if (!BgImage->sprite())
            BgImage->SetSprite(engine::Sprite::Load(SelfCur ? engine::Format(kPicture, SelfCur->CarTypeID) : std::string(kComingSoonPicture)));
        return;
    }
    // Without this return, each call for a distant card would run the costly unload below; now it
    // runs once, when the card leaves the band.
    if (!BgImage->sprite()) return;
    // The reference must go first, since the unload frees only what is no longer used.
    BgImage->SetSprite(nullptr);
    engine::Resources::UnloadUnusedAssets();
}

void GameCurViewItem::OnRvResult(bool obj) {
    if (!obj || !SelfCur) return;
    // Saved before the animation starts, so the unlock holds even if the card is destroyed
    // halfway.
    SetUnLock(SelfCur->index, true);
    SetActive(BtnState[0], true);
    // Starts at scale zero so that the go button can grow in once the video button has shrunk.
    if (BtnState[0]) BtnState[0]->transform()->SetLocalScale(glm::vec3(0.0f));
    if (BtnRv) {
        // Taps and sound go off at once, because the button stays visible while it shrinks.
        BtnRv->handleAudio = false;
        BtnRv->handleButtonClick = false;
        engine::Tween::Scale(BtnRv->transform(), 0.0f, 0.2f);
    }
    engine::Ref<GameCurViewItem> self(this);
    // The go button waits 0.2 s for the video button to vanish, then grows for 0.2 s. SetBtnState
    // follows at 0.4 s, so that hiding the video button does not cut its animation short, and then
    // the light effect starts.
    if (BtnState[0])
        engine::Tween::Scale(BtnState[0]->transform(), 1.0f, 0.2f).SetDelay(0.2f).SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (!self) return;
            self->SetBtnState();
            if (self->LevelAnim) {
                self->LevelAnim->gameObject()->SetActive(true);
                self->LevelAnim->Play("UpgLightAnim");
            }
        });
    // The 0.4 s are the two animations above, which leaves the light on for about 2 s.
    engine::Tween::DelayedCall(this, 0.4f + 2.0f, [self] {
        if (self && self->LevelAnim) self->LevelAnim->gameObject()->SetActive(false);
    });
    JubAnalysisManager::SendEvent(engine::Format("Buy_car_UnLock_RV_{0}_{1}", SelfCur->CurGroupID, SelfCur->CurID));
    // The car types in the table differ, so one unlock queues at most one message; other cars
    // queue none.
    for (const auto& story : kStoryUnlocks)
        if (SelfCur->CarTypeID == story.carType) GameManager::AddMessageInQue(story.message);
}

void GameCurViewItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node bg = ui::Image("BgImage").Size(460, 640).RaycastTarget(false);
        ui::Node name = ui::Text("CurNameTxt", "", 30).Size(420, 50).Pos(0, 250);
        ui::Node price = ui::Text("PriceTxt", "", 44).Size(400, 60).Pos(0, -120).Color("#333333");
        ui::Node deposit = ui::Text("EarnPriceTxt", "", 30).Size(400, 50).Pos(0, -170).Color("#555555");
        ui::Node go = FrameUi::LabelledButton("GoBtn", "txt_btn_GoBtn").Size(260, 90).Pos(0, -250);
        ui::Node locked = ui::Image("LockState").Size(260, 90).Pos(0, -250).Color("#777777").RaycastTarget(false)
                              .Add(ui::Text("LockText", GameLocalization::Get("txt_market_locked"), 30));
        // Shares its place and size with the go button and the lock, so only one of the three
        // should be active at a time.
        ui::Node rv = MarketUi::RvButton("UnlockRvBtn", GameLocalization::Get("txt_btn_UnlockRvBtn")).Size(260, 90).Pos(0, -250);
        ui::Node isNew = ui::Image("IsNewState").Size(80, 40).Pos(180, 290).Color("#E63333").RaycastTarget(false)
                             .Add(ui::Text("NewText", "NEW", 24));
        ui::Node saleText = ui::Text("SaleText", "", 30).Size(60, 40);
        ui::Node sale = ui::Image("SaleBadge").Size(110, 50).Pos(-170, 290).Color("#E76A59").RaycastTarget(false)
                            .Add(saleText).Add(ui::Text("SaleUnit", GameLocalization::Get("txt_market_discount_unit"), 22).Size(30, 30).Pos(40, 0));
        ui::Node light = ui::Image("LevelAnim").Size(460, 640).Color(engine::Color(1, 1, 0.6f, 0.3f)).RaycastTarget(false);
        // The picture stays outside this panel, because InitUI hides the whole panel on a card
        // without a row.
        ui::Node info = ui::Panel("CurMsg").Size(460, 640).Add(name).Add(price).Add(deposit).Add(go).Add(locked).Add(rv)
                            .Add(isNew).Add(sale).Add(light);
        ui::Node root = ui::Panel("GameCurViewItem").Size(460, 640).Add(bg).Add(info);
        auto* card = root.go()->AddComponent<GameCurViewItem>();
        go.Get<JubCommButtonView>()->WireClick(card, [card] { card->GotoCur(); });
        card->BgImage.Reset(bg.Get<engine::Image>());
        // One grey material serves both the picture of a closed chapter and the go button after
        // payment.
        card->UIGray = std::make_shared<engine::Material>("UIGray");
        card->UIGray->SetColor("_Color", engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
        card->CurNameTxt.Reset(name.Get<engine::Text>());
        card->PriceTxt.Reset(price.Get<engine::Text>());
        card->EarnPriceTxt.Reset(deposit.Get<engine::Text>());
        // The order is fixed by use: InitUI, GotoCur and OnRvResult all take index 0 as the go
        // button.
        card->BtnState = {engine::Ref<engine::GameObject>(go.go()), engine::Ref<engine::GameObject>(locked.go())};
        card->BtnRv.Reset(rv.Get<JubAdsBtnRv>());
        card->IsNewState.Reset(isNew.go());
        card->SaleText.Reset(saleText.Get<engine::Text>());
        card->LevelAnim.Reset(light.go()->AddComponent<engine::Animator>());
        card->CurMsg.Reset(info.go());
        return root.go();
    });
}
