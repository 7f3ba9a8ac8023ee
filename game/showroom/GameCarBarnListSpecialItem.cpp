#include "game/showroom/GameCarBarnListSpecialItem.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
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
    SelfCarType = pCardata;
    if (pCardata) gameObject()->SetName(engine::Format("GameCarBarnListSpecialItem_{0}", pCardata->BuyCarNum));
    if (GetTypeIcon && pCardata) {
        if (pCardata->GetChanel == 2) GetTypeIcon->SetColor(GetTypeSprite[1]);
        else if (pCardata->GetChanel == 1) GetTypeIcon->SetColor(GetTypeSprite[0]);
    }
    if (BarnIndexTxt) BarnIndexTxt->SetText(IndexText);
    InitCarMsg();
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
        auto wired = [item](const char* name, const char* key) {
            return ShowroomUi::WiredButton(name, key, item, [item, name] { item->ClickBtn(name); });
        };
        ui::Node index = ui::Text("BarnIndexTxt", "", 26).Size(120, 36).Pos(-220, 50);
        ui::Node origin = ui::Image("GetTypeIcon").Size(30, 30).Pos(-150, 50).RaycastTarget(false);
        ui::Node icon = ui::Image("IconImage").Size(112, 112).Pos(-220, -15).RaycastTarget(false);
        ui::Node level = ui::Image("LevelIcon").Size(64, 42).Pos(-120, 40).RaycastTarget(false);
        ui::Node name = ui::Text("NameText", "", 28).Size(260, 40).Pos(30, 40);
        ui::Node stars = ui::Row("StarParent").Size(160, 26).Pos(0, -10).Spacing(4);
        for (int i = 0; i < 5; ++i) {
            ui::Node star = ui::Image("Star_" + std::to_string(i)).Size(26, 26).RaycastTarget(false);
            stars.Add(star);
            item->StarState.emplace_back(star.Get<engine::Image>());
        }
        ui::Node newTips = ui::Text("NewTips", "NEW", 22).Size(60, 30).Pos(-160, 60).Color("#E63333");
        ui::Node refitTips = ui::Text("RefitTips", "", 22).Size(60, 30).Pos(-160, -60);
        ui::Node show = wired("GotoShowBtn", ShowroomUi::ShowKey).Size(140, 64).Pos(200, -40);
        ui::Node refit = wired("GotoRefitBtn", ShowroomUi::RefitKey).Size(140, 64).Pos(200, -40);
        root.Add(index).Add(origin).Add(icon).Add(level).Add(name).Add(stars).Add(newTips).Add(refitTips).Add(show).Add(refit);
        item->GetTypeIcon.Reset(origin.Get<engine::Image>());
        item->BarnIndexTxt.Reset(index.Get<engine::Text>());
        item->IconImage.Reset(icon.Get<engine::Image>());
        item->LevelIcon.Reset(level.Get<engine::Image>());
        item->NameText.Reset(name.Get<engine::Text>());
        item->NewTips.Reset(newTips.go());
        item->RefitTips.Reset(refitTips.go());
        item->ShowBtn.Reset(show.go());
        item->RefitBtn.Reset(refit.go());
        return root.go();
    });
}
