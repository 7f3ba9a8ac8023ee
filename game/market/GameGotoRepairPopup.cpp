/*
 * Shows the outcome of a car's inspection in one of two states: a sound car with its star rating,
 * faults and remaining worth, or a broken car with two refunds to choose from. ProcessStart hides
 * all parts and grows the speech bubble, whose end calls InitUi to fill in and reveal the state
 * that fits SelfCar. SelfCar must therefore be set before that tween ends. The player's choice
 * goes out through GoToRepairAc, and both refund buttons meet in Refund, which pays once.
 */
#include "game/market/GameGotoRepairPopup.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/MarketUi.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/state/GameData.h"

// True comes from the go button and false from a refund. Leaving through the back button raises
// nothing.
engine::Event<bool> GameGotoRepairPopup::GoToRepairAc;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameGotoRepairPopup::GoToRepairAc.Clear(); });
    return true;
}();

constexpr const char* kPrefabPath = "_Popup/GameGotoRepairPopup";
constexpr const char* kAdviserLine = "txt_adviser_untested_worth";
constexpr const char* kBrokenLine = "txt_broken_car_is";
// The share of the stage price paid back by the plain refund button; the rewarded button pays the
// full price.
constexpr float kPartialRefund = 0.1f;
constexpr float kGrow = 0.2f;

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The scale drops to zero at once, not when the delay ends, so the object stays unseen while it
// waits for its turn.
void GrowIn(engine::Transform* t, float delay) {
    t->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(t, 1.0f, kGrow).SetEase(engine::Ease::OutBack).SetDelay(delay);
}
}  // namespace

void GameGotoRepairPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    if (BtnRv) {
        BtnRv->RvKey = "RV";
        BtnRv->AnalysisKey = "RV";
        BtnRv->RvPlace = "内容_RV立即卖车";
        BtnRv->RvType = "内容";
        engine::Ref<GameGotoRepairPopup> self(this);
        // The button's callbacks hold a reference and test it, as the answer may arrive after the
        // popup has gone.
        BtnRv->OnRewardAc = [self](bool rewarded) {
            if (self) self->OnRvResult(rewarded);
        };
        BtnRv->OnRvClickAc = [self](bool) {
            if (self) self->OnClickRVBtn();
        };
    }
    // The button groups are hidden by scale, and InitUi grows one of them in and deactivates the
    // other.
    for (auto& group : BtnStates)
        if (group) group->transform()->SetLocalScale(glm::vec3(0.0f));
    for (auto& text : MsgDesTxts)
        if (text) text->gameObject()->SetActive(false);
    if (RoleIdle) engine::Tween::MoveLocalX(RoleIdle->transform(), -36.0f, 0.3f);
    // Hidden while a purchase is waiting; ClickChildBtn tests the same flag before it lets the
    // player leave.
    SetActive(BackBtnObject, !PurchaseWaiting);
    SetActive(State[0], false);
    SetActive(State[1], false);
    // Without a bubble there is no tween whose end could call InitUi, so it's called directly.
    if (!MsgBG) {
        InitUi();
        return;
    }
    engine::Transform* bubble = MsgBG->transform();
    bubble->SetLocalPosition({-120.0f, 126.0f, 0.0f});
    bubble->SetLocalScale(glm::vec3(0.0f));
    engine::Ref<GameGotoRepairPopup> self(this);
    // The content follows after 0.4 seconds of delay and 0.3 of growth, so InitUi runs about 0.7
    // seconds after the start.
    engine::Tween::Scale(bubble, 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetDelay(0.4f).OnComplete([self] {
        if (self) self->InitUi();
    });
}

void GameGotoRepairPopup::InitUi() {
    // Both refunds derive from the price of the current stage. If the stage isn't found the price
    // is 0, and so are the refunds.
    auto stage = GameData::Instance().AllCurGLDOder.get(GameBuySceneManager::CurLevel);
    CarSellPrice = stage ? stage->CurPrice : 0;
    // The cast drops the fraction: a price of 1235 gives 123.5 and shows as 123.
    if (PriceTxt) PriceTxt->SetText(JubKeys::GetStringStr(static_cast<int>(kPartialRefund * static_cast<float>(CarSellPrice))));
    if (RVPriceTxt) RVPriceTxt->SetText(JubKeys::GetStringStr(CarSellPrice));
    if (!SelfCar) return;

    // A broken car needs none of the rating or fault list, so this branch shows its own panel and
    // buttons and returns.
    if (SelfCar->IsBroken) {
        SetActive(State[0], false);
        SetActive(State[1], true);
        if (State[1]) GrowIn(State[1]->transform(), 0.0f);
        if (MsgDesTxts[1]) MsgDesTxts[1]->gameObject()->SetActive(true);
        if (BrokenCarDes) BrokenCarDes->SetText(GameLocalization::Format(kBrokenLine, GameLocalization::Get(SelfCar->BrokenName)));
        if (BtnStates[1]) GrowIn(BtnStates[1]->transform(), kGrow);
        SetActive(BtnStates[0], false);
        JubAnalysisManager::SendEvent("Crashed_car_show");
        return;
    }

    // With 3 stars, images 0 to 2 get the first colour and 3 and 4 the second. A car without a
    // star row counts as 0, so all get the second.
    const int star = SelfCar->CarStar ? SelfCar->CarStar->Star : 0;
    for (size_t s = 0; s < CarStarState.size(); ++s)
        if (CarStarState[s]) CarStarState[s]->SetColor(static_cast<int>(s) < star ? StarColors[0] : StarColors[1]);
    for (auto& mark : PriceState) SetActive(mark, false);
    // What is left of the purchase price after the repairs: 5000 paid with costs of 1200 gives
    // 3800. Nothing keeps it from going below zero when the repairs cost more.
    const float worth = static_cast<float>(SelfCar->BuyPrice) - GameBuySceneManager::AllOpeCost(*SelfCar);
    if (roleMsgTxt) roleMsgTxt->SetText(GameLocalization::Format(kAdviserLine, JubKeys::GetStringStr(worth)));
    if (CarPrice) {
        CarPrice->SetText(JubKeys::GetStringStr(worth));
        // Kept at zero scale until the fault rows have had their turn.
        CarPrice->transform()->SetLocalScale(glm::vec3(0.0f));
    }
    if (CarFinalPrice) CarFinalPrice->SetText(JubKeys::GetStringStr(SelfCar->BuyPrice));
    SetActive(State[1], false);
    SetActive(State[0], true);
    if (State[0]) GrowIn(State[0]->transform(), 0.0f);
    if (MsgDesTxts[0]) MsgDesTxts[0]->gameObject()->SetActive(true);

    const auto faults = GameBuySceneManager::Faults(*SelfCar);
    if (RepairListParent) {
        // The title is created before the rows because the column lays out its children in order.
        if (auto title = engine::Resources::Load<engine::Template>(GameBuySceneManager::RepairTitlePath))
            engine::Instantiate(title, RepairListParent.Get());
        auto rowPrefab = engine::Resources::Load<engine::Template>(GameBuySceneManager::RepairItemPath);
        for (size_t k = 0; k < faults.size() && rowPrefab; ++k) {
            engine::GameObject* row = engine::Instantiate(rowPrefab, RepairListParent.Get());
            if (!row) continue;
            InitItem(row, *faults[k]);
            row->transform()->SetLocalScale(glm::vec3(0.0f));
            // Row k waits 0.2 × (k + 1) seconds, so three rows start at 0.2, 0.4 and 0.6.
            engine::Tween::Scale(row->transform(), 1.0f, kGrow).SetDelay(kGrow * static_cast<float>(k + 1));
        }
    }
    const float n = static_cast<float>(faults.size());
    // Starts together with the last row: three faults give 0.6 seconds, and the buttons follow at
    // 1.0. With no faults the price grows at once and the buttons after 0.4.
    if (CarPrice) engine::Tween::Scale(CarPrice->transform(), 1.0f, kGrow).SetEase(engine::Ease::OutBack).SetDelay(kGrow * n);
    if (BtnStates[0]) GrowIn(BtnStates[0]->transform(), kGrow * n + 0.4f);
    SetActive(BtnStates[1], false);
    auto config = GameData::Instance().AllCarConfigurationDic.get(SelfCar->Type);
    if (carIconImage && config)
        carIconImage->SetSprite(engine::Sprite::Load(engine::Format(GameBuySceneManager::CarLevelIcon, config->Level)));
    if (carKmYearTxt) carKmYearTxt->SetText(GameBuySceneManager::KmYearText(*SelfCar));
}

// Unlike the scene's report, the cost here is the plain number.
void GameGotoRepairPopup::InitItem(engine::GameObject* row, const OpeData& ope) {
    // The labels are looked up under the row's first child, and a row without one is left as it
    // is. A label that can't be found is skipped, and the others are still filled.
    engine::Transform* first = row->transform()->childCount() > 0 ? row->transform()->GetChild(0) : nullptr;
    if (!first || !SelfCar) return;
    if (auto* t = first->Find("PriceText"))
        if (auto* text = t->GetComponent<engine::Text>())
            text->SetText(engine::Format("-{0}", GameBuySceneManager::OpeCost(*SelfCar, ope)));
    if (auto* t = first->Find("NameText"))
        if (auto* text = t->GetComponent<engine::Text>()) text->SetText(GameLocalization::Get(ope.GetNameKey()));
    if (auto* t = first->Find("ImageIcon"))
        if (auto* image = t->GetComponent<engine::Image>()) {
            image->SetSprite(engine::Sprite::Load(ope.GetIcon(false)));
            // Has to follow SetSprite, since the native size is taken from the sprite now in
            // place.
            image->SetNativeSize();
        }
}

// Names other than these three are ignored and don't reach the base class.
void GameGotoRepairPopup::ClickChildBtn(const std::string& pName) {
    if (pName == GoToBtn) {
        // Raised before closing, so listeners run while the popup is still open.
        GoToRepairAc.Raise(true);
        ClosePopup();
    } else if (pName == BrokenBtn) {
        Refund(kPartialRefund * static_cast<float>(CarSellPrice), PriceTxt.Get(), "Crashed_car_refund_tap");
    } else if (pName == BackBtn && !PurchaseWaiting) {
        engine::Ref<GameGotoRepairPopup> self(this);
        // The callback runs later, by which time the popup may be gone. The scene change goes
        // ahead regardless, and only the closing depends on the reference.
        GameBuySceneManager::ConfirmLeave([self] {
            GameManager::EnterScene(SceneId::CarsSell);
            if (self) self->ClosePopup();
        });
    }
}

void GameGotoRepairPopup::OnRvResult(bool rewarded) {
    // An unrewarded answer changes nothing, so the popup stays open and both refunds are still
    // available.
    if (!rewarded) return;
    Refund(static_cast<float>(CarSellPrice), RVPriceTxt.Get(), "Crashed_car_refund_tap_RV");
}

void GameGotoRepairPopup::Refund(float amount, engine::Text* from, const char* event) {
    // One refund per broken car, whichever button comes first.
    if (refunded_) return;
    // Set before the payment and the closing, so a second button or a late reward that arrives
    // meanwhile is turned away.
    refunded_ = true;
    if (auto* bar = JubCurrencyBarControl::GetCurrencyBar(JubKeys::GoldKey)) {
        bar->AddValue(amount, true, GameData::Instance().ComFlyTime);
        // The flying icon needs a start and an end point. The amount has been added already and
        // doesn't depend on either.
        if (from && bar->IconTrans)
            ComFlyIconTool::FlyIcon(JubKeys::GoldKey, from->transform()->position(), bar->IconTrans->position(), false);
    }
    GoToRepairAc.Raise(false);
    ClosePopup();
    JubAnalysisManager::SendEvent(event);
}

// Builds both states into one popup and fills the references by which the other methods reach
// them. Positions in the arrays matter: index 0 is the sound car and index 1 the broken one
// throughout.
void GameGotoRepairPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(kPrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameGotoRepairPopup", 700, 1040);
        auto* popup = parts.root.go()->AddComponent<GameGotoRepairPopup>();
        popup->popupKey = "GameGotoRepairPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        auto wire = [popup](ui::Node& button, const char* name) {
            button.Get<JubCommButtonView>()->WireClick(popup, [popup, name] { popup->ClickChildBtn(name); });
        };

        ui::Node role = ui::Image("RoleIdle", "role/character_main").Size(160, 220).Pos(-230, 380).RaycastTarget(false);
        ui::Node line = ui::Text("MsgDesTxt0", "", 26).Size(400, 120).Wrap();
        ui::Node brokenLine = ui::Text("MsgDesTxt1", GameLocalization::Get("txt_market_broken_line"), 26).Size(400, 120).Wrap();
        // Both lines share the bubble and lie in the same place; InitUi activates just the one for
        // its state.
        ui::Node bubble = ui::Image("MsgBG").Size(440, 150).Color("#FFFFFF").RaycastTarget(false).Add(line).Add(brokenLine);
        ui::Node bubbleHolder = ui::Panel("MsgHolder").Size(440, 150).Pos(120, 380).Add(bubble);

        ui::Node list = ui::Column("RepairListParent").Size(600, 360).Pos(0, 110).Spacing(6);
        ui::Node stars = MarketUi::Stars("CarStarState", 44).Pos(0, 270);
        ui::Node mark = ui::Image("PriceState0").Size(90, 40).Pos(250, 270).Color("#E76A59").RaycastTarget(false);
        ui::Node icon = ui::Image("carIconImage").Size(70, 40).Pos(-250, 270).RaycastTarget(false);
        ui::Node kmYear = ui::Text("carKmYearTxt", "", 26).Size(300, 40).Pos(0, 225);
        ui::Node carPrice = ui::Text("CarPrice", "", 40).Size(300, 60).Pos(150, -120).Color("#E76A59");
        ui::Node finalPrice = ui::Text("CarFinalPrice", "", 30).Size(300, 50).Pos(-150, -120);
        ui::Node sound = ui::Panel("State0").Size(660, 700).Pos(0, 0)
                             .Add(list).Add(stars).Add(mark).Add(icon).Add(kmYear).Add(carPrice).Add(finalPrice);

        ui::Node brokenDes = ui::Text("BrokenCarDes", "", 40).Size(600, 80).Pos(0, 150).Color("#E76A59");
        ui::Node partial = ui::Text("PriceTxt", "", 32).Size(250, 50).Pos(-160, -30);
        ui::Node full = ui::Text("RVPriceTxt", "", 32).Size(250, 50).Pos(160, -30);
        ui::Node broken = ui::Panel("State1").Size(660, 500).Pos(0, 50).Add(brokenDes).Add(partial).Add(full);

        ui::Node goTo = FrameUi::LabelledButton(GoToBtn, "txt_btn_GoToBtn").Size(280, 100);
        wire(goTo, GoToBtn);
        // The two button groups also share one place, as InitUi turns off the group it doesn't
        // need.
        ui::Node goGroup = ui::Panel("BtnState0").Size(600, 120).Pos(0, -400).Add(goTo);
        ui::Node refund = FrameUi::LabelledButton(BrokenBtn, "txt_btn_BrokenBtn").Size(260, 100).Pos(-150, 0);
        wire(refund, BrokenBtn);
        // This button isn't wired to ClickChildBtn; its result comes back through the callbacks
        // set in ProcessStart.
        ui::Node rv = MarketUi::RvButton("RefundRvBtn", GameLocalization::Get("txt_btn_RefundRvBtn")).Size(260, 100).Pos(150, 0);
        ui::Node refundGroup = ui::Panel("BtnState1").Size(600, 120).Pos(0, -400).Add(refund).Add(rv);
        ui::Node back = FrameUi::LabelledButton(BackBtn, "txt_btn_market_leave").Size(160, 80).Pos(-240, 470);
        wire(back, BackBtn);

        parts.content.Add(role).Add(bubbleHolder).Add(sound).Add(broken).Add(goGroup).Add(refundGroup).Add(back);
        popup->RoleIdle.Reset(role.go());
        popup->MsgBG.Reset(bubble.go());
        popup->MsgDesTxts = {engine::Ref<engine::Text>(line.Get<engine::Text>()),
                             engine::Ref<engine::Text>(brokenLine.Get<engine::Text>())};
        // The same text object as MsgDesTxts[0]. InitUi writes the worth through this reference
        // and makes it visible through the other.
        popup->roleMsgTxt.Reset(line.Get<engine::Text>());
        popup->RepairListParent.Reset(list.go()->transform());
        // Looks up children Star1 to Star5 in rising order, because InitUi colours the images by
        // their index.
        for (int i = 0; i < 5; ++i)
            popup->CarStarState.emplace_back(stars.Child("Star" + std::to_string(i + 1)).Get<engine::Image>());
        popup->PriceState.emplace_back(mark.go());
        popup->carIconImage.Reset(icon.Get<engine::Image>());
        popup->carKmYearTxt.Reset(kmYear.Get<engine::Text>());
        popup->CarPrice.Reset(carPrice.Get<engine::Text>());
        popup->CarFinalPrice.Reset(finalPrice.Get<engine::Text>());
        popup->State = {engine::Ref<engine::GameObject>(sound.go()), engine::Ref<engine::GameObject>(broken.go())};
        popup->BrokenCarDes.Reset(brokenDes.Get<engine::Text>());
        popup->PriceTxt.Reset(partial.Get<engine::Text>());
        popup->RVPriceTxt.Reset(full.Get<engine::Text>());
        popup->BtnStates = {engine::Ref<engine::GameObject>(goGroup.go()), engine::Ref<engine::GameObject>(refundGroup.go())};
        popup->BtnRv.Reset(rv.Get<JubAdsBtnRv>());
        popup->BackBtnObject.Reset(back.go());
        return parts.root.go();
    });
}
