/*
 * Asks whether to pay a rented car's upkeep and reports the answer once through SelectResultAc: 1
 * for yes, 2 for no, 0 when the popup goes away unanswered. The popup itself charges nothing.
 * SelfCar has to be set before ProcessStart, which works out the amount shown.
 */
#include "game/showroom/GameCarRentUpkeepPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/showroom/RentUi.h"
#include "game/state/CarData.h"

void GameCarRentUpkeepPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    SelectResult = 0;
    // A tenth of the rent price with the fraction cut off: 55 gives 5.5 and shows 5, and a price
    // below 10 shows 0.
    const int upkeep = SelfCar ? static_cast<int>(static_cast<float>(SelfCar->GetRentPrice()) * 0.1f) : 0;
    if (TextUpkeep) TextUpkeep->SetText(engine::Format("{0}", upkeep));
}

void GameCarRentUpkeepPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "BtnOk") {
        // Set before ClosePopup, which reports it.
        SelectResult = 1;
        ClosePopup();
    } else if (pName == "BtnNo") {
        SelectResult = 2;
        ClosePopup();
    } else {
        JubPopupBase::ClickChildBtn(pName);
    }
}

void GameCarRentUpkeepPopup::Report() {
    // ClosePopup and DestroyPopup both come through here; the flag keeps the second from answering
    // again.
    if (m_Reported) return;
    m_Reported = true;
    if (SelectResultAc) SelectResultAc(SelectResult);
}

void GameCarRentUpkeepPopup::ClosePopup() {
    // With handleBackEvent off, the popup stays open and the answer is held back until a later
    // close or the destruction.
    if (!handleBackEvent) return;
    Report();
    JubPopupBase::ClosePopup();
}

void GameCarRentUpkeepPopup::DestroyPopup() {
    Report();
    JubPopupBase::DestroyPopup();
}

void GameCarRentUpkeepPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = RentUi::Frame<GameCarRentUpkeepPopup>("GameCarRentUpkeepPopup", 600, 420);
        ui::Node tip =
            RentUi::Label("TipText", GameLocalization::Get(RentUi::UpkeepTipKey), 28, 520, 120).Pos(0, 110);
        tip.Wrap();
        ui::Node upkeep = ui::Text("TextUpkeep", "", 40).Size(200, 56).Pos(0, 10);
        ui::Node ok = RentUi::PopupButton(popup, "BtnOk", RentUi::YesKey).Size(220, 90).Pos(130, -120);
        ui::Node no = RentUi::PopupButton(popup, "BtnNo", RentUi::NoKey).Size(220, 90).Pos(-130, -120);
        parts.content.Add(tip).Add(upkeep).Add(ok).Add(no);
        popup->TextUpkeep.Reset(upkeep.Get<engine::Text>());
        return parts.root.go();
    });
}
