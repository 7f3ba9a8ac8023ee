/*
 * Drives one row of the barn list through three looks: open, buyable, or locked by level. Create
 * instantiates the template, and Init binds a CarBarnPort, records the laid-out positions and
 * calls InitUI, which draws the row from the port's state. Clicks arrive at ClickBtn by button
 * name; the base class handles the car buttons, while UnLockBtn pays for the place, changes the
 * shared port and redraws. The row keeps no lock state of its own, so the port must be changed
 * before InitUI runs.
 */
#include "game/showroom/GameCarBarnListItem.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/showroom/ShowroomUi.h"
#include "game/state/EconomyRows.h"

// Returns null when the template can't be loaded or carries no GameCarBarnListItem; CreateItems
// leaves such a row out of its list.
GameCarBarnListItem* GameCarBarnListItem::Create(const std::shared_ptr<CarBarnPort>& pCarBarnType,
                                                 engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    auto* item = engine::Instantiate(prefab, pParent)->GetComponent<GameCarBarnListItem>();
    if (item) item->Init(pCarBarnType);
    return item;
}

void GameCarBarnListItem::Init(const std::shared_ptr<CarBarnPort>& str) {
    SelfCarBarnPort = str;
    if (str) gameObject()->SetName(engine::Format("GameCarBarnListItem_{0}", str->Index));
    // Positions have to be recorded while the row still has its template layout. InitUI may shift
    // the name and stars for an empty place, and recording after that would make the shifted spot
    // the new base.
    RecordPositions();
    InitUI();
}

// Runs again on the same row after an unlock, so it first hides the switchable parts and then
// turns on what the port's state calls for. A null port leaves them hidden.
void GameCarBarnListItem::InitUI() {
    for (auto* go : {&ShowBtn, &RefitBtn, &RefitTips, &NewTips, &LockRedPoint})
        if (*go) (*go)->SetActive(false);
    for (auto& state : BarnState)
        if (state) state->SetActive(false);
    if (!SelfCarBarnPort) return;
    const CarBarnPort& place = *SelfCarBarnPort;
    if (BarnIndexTxt) BarnIndexTxt->SetText(GameLocalization::Format(IndexFormat, place.Index + 1));
    if (place.State() != 0) {
        if (BgImage) BgImage->SetColor(BGSprites[1]);
        if (!ShowroomCommon::LevelReached(place.spaceGld->Popularity)) {
            if (BarnState[2]) BarnState[2]->SetActive(true);
            if (BarnLockTitleTxt) BarnLockTitleTxt->SetText(GameLocalization::Format(LevelLockFormat, place.spaceGld->Popularity));
        } else {
            if (BarnState[1]) BarnState[1]->SetActive(true);
            if (BarnLockPriceTxt) BarnLockPriceTxt->SetText(JubKeys::GetStringStr(place.spaceGld->Money));
            // Writing 0 right after lighting the point means that a later redraw, finding 0
            // instead of -1, leaves it dark.
            if (place.UnLockRedPoint() == -1) {
                if (LockRedPoint) LockRedPoint->SetActive(true);
                place.SetUnLockRedPoint(0);
            }
        }
        return;
    }
    if (BgImage) BgImage->SetColor(BGSprites[0]);
    if (BarnState[0]) BarnState[0]->SetActive(true);
    SelfCarType = place.SelfCarData;
    if (GotoCurBtn) GotoCurBtn->SetActive(!SelfCarType);
    // InitCarMsg sets a grade sprite only when there is a car, so an empty place switches the icon
    // off here.
    if (LevelIcon) LevelIcon->gameObject()->SetActive(static_cast<bool>(SelfCarType));
    InitCarMsg();
}

void GameCarBarnListItem::ClickBtn(const std::string& pName) {
    if (ClickCarBtn(pName)) return;
    if (pName == "GotoCurListBtn") {
        GameCarBarnListPopup::CloseAc.Raise();
        JubDialogManager::CreatePopup<JubPopupBase>(CurViewPopupPath);
    } else if (pName == "UnLockBtn") {
        UnLock();
    }
}

// Level is tested before gold, so a player short of both gets only the popularity tip. A balance
// equal to the price is enough: with 500 gold and a price of 500, 500 < 500 is false and the
// purchase goes on.
void GameCarBarnListItem::UnLock() {
    if (!SelfCarBarnPort) return;
    const CarSpaceGld& row = *SelfCarBarnPort->spaceGld;
    if (!ShowroomCommon::LevelReached(row.Popularity)) {
        ShowroomCommon::ShowPopularityTip();
        return;
    }
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    if (gold < static_cast<float>(row.Money)) {
        ShowroomCommon::ShowLevelGold(gold, static_cast<float>(row.Money), JubKeys::GoldKey);
        return;
    }
    JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, -static_cast<float>(row.Money), true, 0.5f);
    // The state changes before the redraw and the fullness test below, since InitUI and
    // OpenPlaceNum both read it. With 5 barn cars and 5 open places, opening a sixth makes 5 >= 6
    // false and the red point goes out.
    SelfCarBarnPort->SetState(0);
    // Shown as an open, empty place whatever barn cars are waiting, until the list is built again.
    SelfCarBarnPort->SelfCarData.reset();
    InitUI();
    GameCarBarnListPopup::SetBarnRedPoint(GameCarBarnListPopup::IsBarnFull());
    JubAnalysisManager::SendEvent(engine::Format(UnlockEvent, SelfCarBarnPort->Index));
    if (JubDialogManager::Instance && BarnLockPriceTxt)
        GameManager::ComCostMoneyParticle(JubDialogManager::Instance->uiParent.Get(), static_cast<float>(row.Money),
                                          BarnLockPriceTxt->transform()->position());
}

void GameCarBarnListItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Image("GameCarBarnListItem").Size(580, 150);
        auto* item = root.go()->AddComponent<GameCarBarnListItem>();
        auto wired = [item](const char* name, const char* key) {
            return ShowroomUi::WiredButton(name, key, item, [item, name] { item->ClickBtn(name); });
        };
        // These names bind by position to the fields of CarRowNodes. All nine have the same type,
        // so a changed order would still compile and put nodes in the wrong variables.
        auto [index, icon, level, name, stars, newTips, refitTips, show, refit] =
            item->BuildCarRow([item](const std::string& button) { item->ClickBtn(button); });
        ui::Node gotoCur = wired("GotoCurListBtn", ShowroomUi::BuyCarKey).Size(160, 64).Pos(190, -40);
        // Stars and car buttons hang under the open panel, so hiding it for a locked place hides
        // them too; the other car nodes sit on the root.
        ui::Node open = ui::Panel("BarnState_Open").Stretch().Add(stars).Add(show).Add(refit).Add(gotoCur);
        ui::Node price = ui::Text("BarnLockPriceTxt", "", 28).Size(200, 40).Pos(-20, 0);
        ui::Node priceParent = ui::Panel("BarnLockPriceParent").Size(220, 44).Pos(0, 0).Add(price);
        ui::Node redPoint = ui::Image("LockRedPoint").Size(24, 24).Pos(265, 30).Color("#E63333").RaycastTarget(false);
        ui::Node buyable = ui::Panel("BarnState_Buy")
                               .Stretch()
                               .Add(priceParent)
                               .Add(ShowroomUi::OwnerOnlyButton("UnLockBtn", ShowroomUi::BuyPlaceKey, item,
                                                                [item] { item->ClickBtn("UnLockBtn"); })
                                        .Size(160, 64)
                                        .Pos(190, -40))
                               .Add(redPoint);
        ui::Node title = ui::Text("BarnLockTitleTxt", "", 26).Size(360, 40).Pos(40, 0);
        ui::Node levelLock = ui::Panel("BarnState_Level").Stretch().Add(title);
        root.Add(index).Add(icon).Add(level).Add(name).Add(newTips).Add(refitTips).Add(open).Add(buyable).Add(levelLock);
        item->BgImage.Reset(root.Get<engine::Image>());
        item->GotoCurBtn.Reset(gotoCur.go());
        item->BarnState = {engine::Ref<engine::GameObject>(open.go()), engine::Ref<engine::GameObject>(buyable.go()),
                           engine::Ref<engine::GameObject>(levelLock.go())};
        item->BarnLockPriceTxt.Reset(price.Get<engine::Text>());
        item->BarnLockTitleTxt.Reset(title.Get<engine::Text>());
        item->LockRedPoint.Reset(redPoint.go());
        return root.go();
    });
}
