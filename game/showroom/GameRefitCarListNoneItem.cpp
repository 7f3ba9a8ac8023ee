/*
 * Makes the row that stands in for a car group without cars and opens another popup when its
 * button is pressed. The template must be registered before Create is called. The caller then uses
 * SetState to give the row the colours of its group.
 */
#include "game/showroom/GameRefitCarListNoneItem.h"

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/showroom/GameRefitCarListPopup.h"
#include "game/showroom/ShowroomUi.h"

GameRefitCarListNoneItem* GameRefitCarListNoneItem::Create(engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    return engine::Instantiate(prefab, pParent)->GetComponent<GameRefitCarListNoneItem>();
}

// The state indexes two-element colour arrays, so it must be 0 or 1. GameRefitCarListPopup passes
// 1 for the five-star group and 0 for the other.
void GameRefitCarListNoneItem::SetState(int state) {
    State = state;
    if (TitleText) TitleText->SetColor(TitleColors[state]);
    if (auto* bg = GetComponent<engine::Image>()) bg->SetColor(BgColors[state]);
}

void GameRefitCarListNoneItem::ClickBtn(const std::string& pName) {
    if (pName != "GotoCurListBtn") return;
    // Raised first, so that an open car list is told to close before the next popup is created.
    GameRefitCarListPopup::UpDateCarPortAc.Raise();
    JubDialogManager::CreatePopup<JubPopupBase>(CurViewPopupPath);
}

void GameRefitCarListNoneItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Image("GameRefitCarListNoneItem").Size(560, 110);
        auto* item = root.go()->AddComponent<GameRefitCarListNoneItem>();
        ui::Node title = ui::Text("TitleText", GameLocalization::Get("txt_no_car"), 28).Size(300, 44).Pos(-100, 0);
        ui::Node go = ShowroomUi::WiredButton("GotoCurListBtn", ShowroomUi::BuyCarKey, item,
                                              [item] { item->ClickBtn("GotoCurListBtn"); })
                          .Size(160, 70)
                          .Pos(180, 0);
        root.Add(title).Add(go);
        item->TitleText.Reset(title.Get<engine::Text>());
        return root.go();
    });
}
