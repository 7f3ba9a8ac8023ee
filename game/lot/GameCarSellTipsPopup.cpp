/*
 * Shows one car on sale and lets a rewarded video sell it before its countdown ends. ProcessStart
 * notes the selected port and fills the view from SelfCar, which must be set by then. It rolls the
 * bonus once, and the payout uses the same stored numbers as the screen. After that either Update,
 * when time runs out, or OnRvResult, when the video is rewarded, ends the popup; both set sold_,
 * so the first shuts out the other. The port belongs to GameCarsSellManager and is looked up again
 * on each use.
 */
#include "game/lot/GameCarSellTipsPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/lot/LotServices.h"
#include "game/lot/LotUi.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/state/GameData.h"

engine::Ref<GameCarSellTipsPopup> GameCarSellTipsPopup::Instance;

namespace {
// The lambda runs once at static initialisation to register the callback; the bool only gives it
// something to initialise.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCarSellTipsPopup::Instance.Reset(); });
    return true;
}();
constexpr float kCachedIconSize = 512.0f;
constexpr float kStockIconSize = 480.0f;
constexpr float kBonusLow = 0.9f;
constexpr float kBonusHigh = 1.1f;
// Limits the number shown, not the number kept: a count of 20 is displayed as 15, and a negative
// one as 0.
constexpr int kShownAdCountMax = 15;

// Uses find because [] would insert a blank port for an unknown index. The pointer leads into the
// manager's own map, so changes made through it are seen by the lot.
CarSellPort* PortAt(int index) {
    auto& ports = GameCarsSellManager::AllCarSellPortDic();
    const auto it = ports.find(index);
    return it == ports.end() ? nullptr : &it->second;
}
}  // namespace

void GameCarSellTipsPopup::ProcessAwake() {
    JubPopupBase::ProcessAwake();
    Instance.Reset(this);
}

void GameCarSellTipsPopup::ProcessStart() {
    // SelectedPortIndex is a shared static, so it is copied once; the popup then stays with the
    // port it was opened for.
    Index = GameCarsSellManager::SelectedPortIndex;
    JubPopupBase::ProcessStart();
    // Set before the test for a car, so the countdown in Update runs even when there is no car to
    // show.
    started_ = true;
    if (!SelfCar) return;
    SetIcon();
    GameData& data = GameData::Instance();
    // The row can be missing. The name then falls back to the type itself, the level icon is left
    // alone, and bonus and experience count as 0.
    const auto row = data.AllCarConfigurationDic.get(SelfCar->Type);
    if (CarNametxt) CarNametxt->SetText(GameData::SetTxtSize(row ? GameLocalization::Get(row->NameKey()) : SelfCar->Type));
    if (CarLevelImage && row)
        CarLevelImage->SetSprite(engine::Resources::Load<engine::Sprite>(engine::Format(LevelIconPath, row->Level)));
    CarSellPrice = data.CarReallyPrice(*SelfCar);
    const float r = engine::Random::Range(kBonusLow, kBonusHigh);
    // The cast drops the fraction: a SellRVAddPrice of 333 at a roll of 1.05 is 349.65 and is
    // stored as 349.
    CarSellRvAddPrice = static_cast<int>(static_cast<float>(row ? row->SellRVAddPrice : 0) * r);
    if (CarPricetxt) CarPricetxt->SetText(JubKeys::GetStringStr(CarSellPrice));
    if (ExpTxt) ExpTxt->SetText("+" + JubKeys::GetStringStr(row ? row->ExpNum : 0));
    if (RVPricetxt) RVPricetxt->SetText(JubKeys::GetStringStr(CarSellPrice + CarSellRvAddPrice));
    if (RVAddPriceTxt) RVAddPriceTxt->SetText("+" + JubKeys::GetStringStr(CarSellRvAddPrice));
    if (BtnRv) {
        // Port 2 gives SellCar_rv_2, which serves both as analysis key and as video key.
        BtnRv->AnalysisKey = engine::Format(RvKeyFormat, Index);
        BtnRv->RvKey = BtnRv->AnalysisKey;
        BtnRv->RvPlace = RvPlace;
        BtnRv->RvType = RvType;
        engine::Ref<GameCarSellTipsPopup> self(this);
        // A video can finish after the popup has closed, so the callback holds a Ref and does
        // nothing once it is empty.
        BtnRv->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResult(ok);
        };
        BtnRv->OnRvClickAc = [self](bool ok) {
            if (self) self->OnClickRVBtn(ok);
        };
    }
    InitAdCount();
}

void GameCarSellTipsPopup::SetIcon() {
    if (!CarIconImage || !SelfCar) return;
    // Prefers a picture cached for this very car and falls back to the stock icon of its type. The
    // two come in different sizes, so the size is set along with the sprite; the template scales
    // the node by 0.5, so 512 and 480 appear as 256 and 240.
    auto sprite = LotServices::LoadCachedIcon(*SelfCar);
    float size = kCachedIconSize;
    if (!sprite) {
        sprite = engine::Resources::Load<engine::Sprite>(engine::Format("cars/ico_{0}", SelfCar->Type));
        size = kStockIconSize;
    }
    CarIconImage->SetSprite(sprite);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(CarIconImage->transform())) rect->SetSizeDelta({size, size});
}

// The count limits videos only in group 3: at 0 or less the button turns grey and loses both its
// click and its press scaling. Other groups see no counter and keep a working button whatever the
// count is.
void GameCarSellTipsPopup::InitAdCount() {
    engine::GameObject* countDisplay =
        ADCountText && ADCountText->transform()->parent() ? ADCountText->transform()->parent()->gameObject() : nullptr;
    auto* image = BtnRv ? BtnRv->GetComponent<engine::Image>() : nullptr;
    const int left = GameData::NowGetMoneyCount.Get();
    const bool counted = GameData::ABTestGroup() == CountedAbGroup;
    const bool grey = counted && left <= 0;
    if (image) image->material = grey ? GrayUI : nullptr;
    if (BtnRv) {
        BtnRv->handleButtonClick = !grey;
        BtnRv->handleScale = !grey;
    }
    if (countDisplay) countDisplay->SetActive(counted);
    if (counted && ADCountText)
        ADCountText->SetText(GameLocalization::Format(AdCountFormat, std::clamp(left, 0, kShownAdCountMax)));
}

void GameCarSellTipsPopup::Update() {
    // Without started_, Index could be read before ProcessStart has set it.
    if (!started_ || sold_) return;
    CarSellPort* port = PortAt(Index);
    if (!port) return;
    const engine::DateTime at = port->Timer();
    const engine::DateTime now = engine::Clock::Now();
    // The test is strict, so at the exact end the text still reads 00:00:00. The port's state is
    // left alone here; GameCarsSellManager::CountDownPorts marks it Sold by the same comparison.
    if (at < now) {
        // Sold by itself meanwhile: collected on the port, not here.
        sold_ = true;
        ClosePopup();
        return;
    }
    const engine::TimeSpan left = at - now;
    if (Timer) Timer->SetText(engine::Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
}

void GameCarSellTipsPopup::OnRvResult(bool obj) {
    // A failed video changes nothing and leaves the popup open. sold_ is set below before any
    // payment, so a second reward callback cannot pay twice.
    if (!obj || sold_) return;
    CarSellPort* port = PortAt(Index);
    // A reward arriving after the countdown ended would take the sold car's collection away.
    if (!port || port->State() != CarSellPort::OnSale) return;
    sold_ = true;
    GameData::NowGetMoneyCount.Set(GameData::NowGetMoneyCount.Get() - 1);
    auto* mgr = GameCarsSellManager::Instance.Get();
    // A negative Index becomes a huge size_t and fails the size test as well. Without a tag the
    // sale goes on, just without CarLeave.
    if (mgr && static_cast<size_t>(Index) < mgr->gameCarPortBdTags.size() && mgr->gameCarPortBdTags[static_cast<size_t>(Index)])
        mgr->gameCarPortBdTags[static_cast<size_t>(Index)]->CarLeave();
    port->SetState(CarSellPort::Empty);
    // Fetched before SetSellCarDate puts null in the slot, because the car's type gives the
    // experience and its cached picture is deleted at the end.
    if (auto car = port->SlotCar()) {
        const auto row = GameData::Instance().AllCarConfigurationDic.get(car->Type);
        const glm::vec3 from = RVPricetxt ? RVPricetxt->transform()->position() : glm::vec3(0.0f);
        // A price of 5000 with a bonus of 349 pays 5349, the sum RVPricetxt shows.
        LotServices::PayWithEffect(JubKeys::GoldKey, static_cast<float>(CarSellPrice + CarSellRvAddPrice), from);
        LotServices::PayWithEffect(JubKeys::PopKey, static_cast<float>(row ? row->ExpNum : 0), from);
        GameCarsSellManager::SetSellCarDate(port->Key(), nullptr);
        // Raised after the slot is cleared, so the manager's UpdateSellCarPort refreshes a port
        // that is already empty.
        if (GameCarsSellManager::UpdateSellCarPortAc.HasHandlers()) GameCarsSellManager::UpdateSellCarPortAc(Index);
        LotServices::DeleteImageCache(*car);
    }
    ClosePopup();
}

void GameCarSellTipsPopup::DestroyPopup() {
    // Cleared only while it still names this popup, so closing an old one does not wipe the entry
    // of a newer one.
    if (Instance.Identity() == this) Instance.Reset();
    JubPopupBase::DestroyPopup();
}

void GameCarSellTipsPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameCarSellTipsPopup>("GameCarSellTipsPopup", 680, 860);
        ui::Node icon = ui::Image("CarIconImage").Size(kStockIconSize, kStockIconSize).Pos(0, 180).Scale(0.5f);
        ui::Node level = ui::Image("CarLevelImage").Size(60, 60).Pos(-260, 360);
        ui::Node name = LotUi::Label("CarNametxt", "", 32, 0, 360);
        ui::Node price = LotUi::Label("CarPricetxt", "", 30, -120, 20, 240);
        ui::Node exp = LotUi::Label("ExpTxt", "", 30, 140, 20, 200);
        ui::Node timer = LotUi::Label("Timer", "", 30, 0, -40);
        JubAdsBtnRv* rv = nullptr;
        ui::Node rvBtn = LotUi::RvButton("BtnRv", "txt_btn_lot_sell_now_rv", 0, -180, &rv);
        ui::Node rvPrice = LotUi::Label("RVPricetxt", "", 28, 0, 0, 300);
        ui::Node rvPriceHolder = ui::Panel("RVPriceRoot").Size(300, 40).Pos(0, 70);
        rvPriceHolder.Add(rvPrice);
        rvBtn.Add(rvPriceHolder);
        ui::Node rvAdd = LotUi::Label("RVAddPriceTxt", "", 26, 0, -250, 240);
        ui::Node countText = LotUi::Label("ADCountText", "", 24, 0, 0, 500);
        // The text needs this holder: InitAdCount shows or hides the text's parent, and with the
        // text directly in parts.content it would switch off the whole content.
        ui::Node count = ui::Panel("ADCount").Size(500, 40).Pos(0, -310).Active(false);
        count.Add(countText);
        ui::Node close = LotUi::ChildButton(popup, "CloseBtn", "txt_btn_lot_close", 0, -380, JubPopupBase::BaseClosePop);
        parts.content.Add(icon).Add(level).Add(name).Add(price).Add(exp).Add(timer).Add(rvBtn).Add(rvAdd).Add(count).Add(close);
        popup->CarIconImage.Reset(icon.Get<engine::Image>());
        popup->CarLevelImage.Reset(level.Get<engine::Image>());
        popup->CarNametxt.Reset(name.Get<engine::Text>());
        popup->CarPricetxt.Reset(price.Get<engine::Text>());
        popup->ExpTxt.Reset(exp.Get<engine::Text>());
        popup->Timer.Reset(timer.Get<engine::Text>());
        popup->RVPricetxt.Reset(rvPrice.Get<engine::Text>());
        popup->RVAddPriceTxt.Reset(rvAdd.Get<engine::Text>());
        popup->ADCountText.Reset(countText.Get<engine::Text>());
        popup->BtnRv.Reset(rv);
        popup->GrayUI = std::make_shared<engine::Material>("UIGray");
        return parts.root.go();
    });
}
