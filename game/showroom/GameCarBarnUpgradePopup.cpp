/*
 * Shows the cost and the gain of the next barn level and sells it. ProcessStart draws the popup,
 * and ClickChildBtn passes the upgrade button on to UpgradeCarBarn, which checks gold and then
 * popularity, takes the gold, stores the new level, redraws and raises UpdateCarBarnUIAc. The row
 * of the current level holds the price of leaving it, while the row after it holds the seats
 * gained. Popularity is only a threshold and is not spent.
 */
#include "game/showroom/GameCarBarnUpgradePopup.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/showroom/ShowroomUi.h"
#include "game/state/GameData.h"

void GameCarBarnUpgradePopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    UpdateUI();
}

// Reacts to the upgrade button alone; the close button calls BaseClosePop directly and does not
// pass through here.
void GameCarBarnUpgradePopup::ClickChildBtn(const std::string& pName) {
    if (pName == "CarBarnUpgradeBtn") UpgradeCarBarn();
}

void GameCarBarnUpgradePopup::UpdateUI() {
    GameData& data = GameData::Instance();
    const int level = GameData::CarBarnLevel.Get();
    const int rows = static_cast<int>(data.AllCarBarnGldDic.size());
    // At level 3 the price and the popularity come from row 3 and the seat count on offer from row
    // 4.
    const auto row = data.AllCarBarnGldDic.get(level);
    const auto next = data.AllCarBarnGldDic.get(level + 1);
    if (CarBarnTxt) CarBarnTxt->SetText(std::to_string(data.CarBarnCount()));
    // With rows 1 to 5, level 4 is the last that offers an upgrade; at level 5 the test 5 < 5
    // fails and the full text is shown.
    if (level < rows && row && next) {
        if (UpgradeBtn) UpgradeBtn->SetActive(true);
        if (NeedMoneyTxt) {
            NeedMoneyTxt->gameObject()->SetActive(true);
            NeedMoneyTxt->SetText(std::to_string(row->NeedMoney));
        }
        if (NeedPopularityTxt) NeedPopularityTxt->SetText(engine::Format("≥ {0}", row->Popularity));
        if (NextCarBarnTxt) NextCarBarnTxt->SetText(std::to_string(next->Seat));
        return;
    }
    if (UpgradeBtn) UpgradeBtn->SetActive(false);
    if (NeedMoneyTxt) NeedMoneyTxt->gameObject()->SetActive(false);
    if (NextCarBarnTxt) NextCarBarnTxt->SetText(GameLocalization::Get(FullKey));
}

void GameCarBarnUpgradePopup::UpgradeCarBarn() {
    const int level = GameData::CarBarnLevel.Get();
    const auto row = GameData::Instance().AllCarBarnGldDic.get(level);
    if (!row) return;
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    // Gold is checked first, so a player short of both sees only the gold message. Holding exactly
    // the price is enough.
    if (gold < static_cast<float>(row->NeedMoney)) {
        ShowroomCommon::ShowLevelGold(gold, static_cast<float>(row->NeedMoney), JubKeys::GoldKey);
        return;
    }
    if (JubKeys::GetCurrency(JubKeys::PopKey) < static_cast<float>(row->Popularity)) {
        ShowroomCommon::ShowPopularityTip();
        return;
    }
    // A negative amount takes the gold away; nothing has been changed before this point, so the
    // early returns above leave gold and level as they were.
    JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, -static_cast<float>(row->NeedMoney), true, 1.0f);
    // Stored before the redraw and the event, since UpdateUI and any handler that reads the level
    // need the new one.
    GameData::CarBarnLevel.Set(level + 1);
    UpdateUI();
    UpdateCarBarnUIAc.Raise();
}

void GameCarBarnUpgradePopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCarBarnUpgradePopup", 600, 520);
        auto* popup = parts.root.go()->AddComponent<GameCarBarnUpgradePopup>();
        popup->popupKey = "GameCarBarnUpgradePopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node cur = ui::Text("CarBarnTxt", "", 44).Size(160, 70).Pos(-120, 120);
        ui::Node next = ui::Text("NextCarBarnTxt", "", 44).Size(160, 70).Pos(120, 120);
        ui::Node money = ui::Text("NeedMoneyTxt", "", 32).Size(300, 50).Pos(0, 20);
        ui::Node pop = ui::Text("NeedPopularityTxt", "", 28).Size(300, 44).Pos(0, -40);
        ui::Node upgrade = ShowroomUi::WiredButton("CarBarnUpgradeBtn", ShowroomUi::UpgradeKey, popup,
                                                   [popup] { popup->ClickChildBtn("CarBarnUpgradeBtn"); })
                               .Size(240, 90)
                               .Pos(0, -160);
        ui::Node close = FrameUi::LabelledButton("CloseBtn", ShowroomUi::CloseKey, BaseClosePop).Size(120, 60).Pos(230, 220);
        parts.content.Add(cur).Add(ui::Text("Arrow", "→", 44).Size(80, 70).Pos(0, 120)).Add(next).Add(money).Add(pop).Add(upgrade).Add(close);
        popup->CarBarnTxt.Reset(cur.Get<engine::Text>());
        popup->NextCarBarnTxt.Reset(next.Get<engine::Text>());
        popup->NeedMoneyTxt.Reset(money.Get<engine::Text>());
        popup->NeedPopularityTxt.Reset(pop.Get<engine::Text>());
        popup->UpgradeBtn.Reset(upgrade.go());
        return parts.root.go();
    });
}
