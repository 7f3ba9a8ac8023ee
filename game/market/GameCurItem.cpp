/*
 * Shows one stage as a list row and lets the player enter its buy scene for a deposit. InitUI
 * fills the row from a CurGLD; the go button calls GotoCur, which checks the gold, takes the
 * deposit, asks the list to close and switches the scene. What the scene is to open is handed over
 * through statics of GameBuySceneManager, so these are set before the switch.
 */
#include "game/market/GameCurItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameCurListPopup.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/state/CurGLD.h"
#include "game/state/GameData.h"

namespace {
constexpr const char* kNoBreakSpace = "\xC2\xA0";
constexpr const char* kCarIcon = "cars/ico_{0}";

// Swaps each plain space for a no-break space, so the label can't wrap between words. The
// replacement is two bytes in UTF-8, so the search resumes at + 2, just past it: in "A B C" the
// first hit is at 1 and the next search starts at 3.
std::string WithoutBreaks(std::string name) {
    for (size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at + 2)) name.replace(at, 1, kNoBreakSpace);
    return name;
}
}  // namespace

// Null when the template is unavailable or has no GameCurItem. Otherwise the row comes back
// already filled.
GameCurItem* GameCurItem::Create(engine::Transform* tParent, std::shared_ptr<CurGLD> curGLD) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, tParent) : nullptr;
    auto* item = go ? go->GetComponent<GameCurItem>() : nullptr;
    if (item) item->InitUI(std::move(curGLD));
    return item;
}

void GameCurItem::InitUI(std::shared_ptr<CurGLD> row) {
    SelfCur = std::move(row);
    // A null row leaves the template's contents as they are, and GotoCur then ignores taps.
    if (!SelfCur) return;
    if (CurTxt) CurTxt->SetText(engine::Format("#{0}", SelfCur->CurID));
    if (NameTxt) NameTxt->SetText(WithoutBreaks(SelfCur->CurName));
    if (CurPriceTxt) CurPriceTxt->SetText(JubKeys::GetStringStr(SelfCur->CurPrice));
    // A car type without a configuration skips both name and icon; the number, stage name and
    // price are still shown.
    if (auto config = GameData::Instance().AllCarConfigurationDic.get(SelfCur->CarTypeID)) {
        if (CarName) CarName->SetText(GameLocalization::Get(config->NameKey()));
        if (CarIcon) {
            // The stock icons are drawn large; the row keeps its icon box.
            CarIcon->SetSprite(engine::Sprite::Load(engine::Format(kCarIcon, SelfCur->CarTypeID)));
        }
    }
    // The template builds the mask switched on, so a filled row has to turn it off.
    if (LockMask) LockMask->SetActive(false);
}

void GameCurItem::GotoCur() {
    // Once the deposit is paid, further taps on this row do nothing, so a quick double tap can't
    // charge twice.
    if (!SelfCur || paid_) return;
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    const float price = static_cast<float>(SelfCur->CurPrice);
    // The player must hold the full price, although only the deposit is taken below. Holding
    // exactly the price is enough. This path leaves paid_ unset, so the row can be tried again
    // once there is more gold.
    if (gold < price) {
        GameCurrencyNotEnoughPopup::ShowLevelGold(gold, price, JubKeys::GoldKey);
        return;
    }
    paid_ = true;
    // The inner cast drops the fraction, so the charge is a whole number: a price of 999 at a rate
    // of 0.25 would give 249.75 and cost 249. The minus sign turns the addition into a payment.
    JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, -static_cast<float>(static_cast<int>(price * CarDeposit)), true, 0.0f);
    GameBuySceneManager::DepositPaid = true;
    GameCurListPopup::ShouCloseAc.Raise();
    // Passes on the row's index, not the CurID shown in the label. It has to be set before
    // EnterScene so that the buy scene starts with the right stage.
    GameBuySceneManager::CurLevel = SelfCur->index;
    GameManager::EnterScene(SceneId::BuyScene);
}

void GameCurItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node number = ui::Text("CurTxt", "", 28).Size(70, 40).Pos(-260, 0);
        ui::Node name = ui::Text("NameTxt", "", 26).Size(200, 40).Pos(-110, 14);
        ui::Node car = ui::Text("CarName", "", 22).Size(200, 34).Pos(-110, -20);
        ui::Node icon = ui::Image("CarIcon").Size(60, 60).Pos(30, 0).RaycastTarget(false);
        ui::Node price = ui::Text("CurPriceTxt", "", 28).Size(130, 40).Pos(130, 0);
        ui::Node go = FrameUi::LabelledButton("CurGoBtn", "txt_btn_GoBtn").Size(120, 64).Pos(255, 0);
        // Added last, so it covers the whole row when shown; with raycasts off it dims the go
        // button without catching its taps.
        ui::Node lock = ui::Image("LockMask").Stretch().Color(engine::Color(0, 0, 0, 0.5f)).RaycastTarget(false);
        ui::Node root = ui::Image("GameCurItem").Size(640, 80).Color(engine::Color(1, 1, 1, 0.6f)).RaycastTarget(false)
                            .Add(number).Add(name).Add(car).Add(icon).Add(price).Add(go).Add(lock);
        auto* item = root.go()->AddComponent<GameCurItem>();
        go.Get<JubCommButtonView>()->WireClick(item, [item] { item->GotoCur(); });
        item->CurTxt.Reset(number.Get<engine::Text>());
        item->NameTxt.Reset(name.Get<engine::Text>());
        item->CarName.Reset(car.Get<engine::Text>());
        item->CarIcon.Reset(icon.Get<engine::Image>());
        item->CurPriceTxt.Reset(price.Get<engine::Text>());
        item->LockMask.Reset(lock.go());
        return root.go();
    });
}
