/*
 * Shows how many cars the barn holds against its open places and offers two ways on: the barn list
 * or the sell tip. RegisterTemplate builds the nodes and wires the buttons, ProcessStart fills in
 * the count, and ClickChildBtn closes the popup before acting on either choice. The counts come
 * from static methods of GameCarBarnListPopup, so no list has to be open.
 */
#include "game/showroom/GameCarBarnFullPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/showroom/ShowroomUi.h"

void GameCarBarnFullPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    const int places = GameCarBarnListPopup::OpenPlaceNum();
    // Cars may outnumber open places, so the number shown is capped: 7 cars with 5 places read as
    // 5 of 5. OpenPlaceNum counts up from 0, so the upper bound can't fall below the lower one,
    // which std::clamp requires.
    const int cars = std::clamp(GameCarBarnListPopup::CarBarnCarNum(), 0, places);
    if (NumText) NumText->SetText(engine::Format(GameCarBarnListPopup::CountFormat, cars, places));
}

void GameCarBarnFullPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "GoBarnBtn") {
        ClosePopup();
        JubDialogManager::CreateNewDialog(GameCarBarnListPopup::PrefabPath);
    } else if (pName == "GoSellBtn") {
        ClosePopup();
        // Only the lot has sell ports to point at; elsewhere this just closes.
        if (GameCarsSellManager::Instance) GameCarsSellManager::Instance->ShowSellTip();
    } else {
        JubPopupBase::ClickChildBtn(pName);
    }
}

void GameCarBarnFullPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCarBarnFullPopup", 600, 460);
        auto* popup = parts.root.go()->AddComponent<GameCarBarnFullPopup>();
        popup->popupKey = "GameCarBarnFullPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        // The click handler keeps the bare name pointer, so callers must pass string literals or
        // other storage that outlives the button.
        auto wired = [popup](const char* name, const char* key) {
            return ShowroomUi::WiredButton(name, key, popup, [popup, name] { popup->ClickChildBtn(name); });
        };
        ui::Node title = ShowroomUi::LocalText("TitleText", ShowroomUi::BarnFullTitleKey, 36).Size(520, 60).Pos(0, 150);
        ui::Node num = ui::Text("NumText", "", 48).Size(300, 70).Pos(0, 50);
        ui::Node close = FrameUi::LabelledButton("CloseBtn", ShowroomUi::CloseKey, BaseClosePop).Size(120, 60).Pos(230, 190);
        parts.content.Add(title)
            .Add(num)
            .Add(wired("GoBarnBtn", ShowroomUi::GoBarnKey).Size(220, 90).Pos(-130, -120))
            .Add(wired("GoSellBtn", ShowroomUi::GoSellKey).Size(220, 90).Pos(130, -120))
            .Add(close);
        popup->NumText.Reset(num.Get<engine::Text>());
        return parts.root.go();
    });
}
