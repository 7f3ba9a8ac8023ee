/*
 * Builds and fills the barn list's row for one temporary car. Create makes the row from its
 * template and passes the car to Init, which stores it, colours the origin icon and has the base
 * class fill in the car's details. Clicks come back by button name through ClickBtn to the base's
 * ClickCarBtn.
 */
#include "game/showroom/GameCarBarnListSpecialItem.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/showroom/ShowroomUi.h"
#include "game/state/CarData.h"

GameCarBarnListSpecialItem* GameCarBarnListSpecialItem::Create(const std::shared_ptr<CarData>& pCardata,
                                                               engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    auto* item = engine::Instantiate(prefab, pParent)->GetComponent<GameCarBarnListSpecialItem>();
    if (item) item->Init(pCardata);
    return item;
}

void GameCarBarnListSpecialItem::Init(const std::shared_ptr<CarData>& pCardata) {
    RecordPositions();
    if (ShowBtn) ShowBtn->SetActive(false);
    if (RefitBtn) RefitBtn->SetActive(false);
    // InitCarMsg below takes no argument, so the car has to be stored in the row before that call.
    SelfCarType = pCardata;
    if (pCardata) gameObject()->SetName(engine::Format("GameCarBarnListSpecialItem_{0}", pCardata->BuyCarNum));
    if (GetTypeIcon && pCardata) {
        // GetChanel 2 takes colour 1 and GetChanel 1 takes colour 0; with another value the icon
        // keeps the colour it had.
        if (pCardata->GetChanel == 2) GetTypeIcon->SetColor(GetTypeSprite[1]);
        else if (pCardata->GetChanel == 1) GetTypeIcon->SetColor(GetTypeSprite[0]);
    }
    if (BarnIndexTxt) BarnIndexTxt->SetText(GameLocalization::Get(IndexText));
    InitCarMsg();
    // Comes after InitCarMsg so that the tip ends up hidden whatever that call did with it.
    if (RefitTips) RefitTips->SetActive(false);
}

void GameCarBarnListSpecialItem::ClickBtn(const std::string& pName) {
    ClickCarBtn(pName);
}

void GameCarBarnListSpecialItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Image("GameCarBarnListSpecialItem").Size(580, 150).Color("#E8F0F8");
        auto* item = root.go()->AddComponent<GameCarBarnListSpecialItem>();
        auto [index, icon, level, name, stars, newTips, refitTips, show, refit] =
            item->BuildCarRow([item](const std::string& button) { item->ClickBtn(button); });
        ui::Node origin = ui::Image("GetTypeIcon").Size(30, 30).Pos(-150, 50).RaycastTarget(false);
        root.Add(index).Add(origin).Add(icon).Add(level).Add(name).Add(stars).Add(newTips).Add(refitTips).Add(show).Add(refit);
        item->GetTypeIcon.Reset(origin.Get<engine::Image>());
        return root.go();
    });
}
