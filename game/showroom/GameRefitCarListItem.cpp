/*
 * Builds one row of the car list from a registered template, fills it from a car record and
 * handles its select button. RegisterTemplate has to come first, since Create loads the template
 * by path. Create then makes the copy and calls Init, which sets the texts, stars and colours and
 * leaves the picture to SetIcon. The row shares the car record with its caller, so a successful
 * pick marks that same record as shown and saves it.
 */
#include "game/showroom/GameRefitCarListItem.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/showroom/GameCarsPortManager.h"
#include "game/showroom/GameRefitCarListPopup.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/showroom/ShowroomUi.h"
#include "game/state/GameData.h"

namespace {
constexpr int kStars = 5;
// For a picture that GameCarScreenImage supplies. With the scale below it becomes 120 by 120,
// against 100 by 100 for the icon chosen by car type.
constexpr glm::vec2 kCachedIconSize{240.0f, 240.0f};
constexpr glm::vec2 kIconSize{200.0f, 200.0f};
// The row is laid out smaller than the design's list, so the pictures shrink with it.
constexpr float kIconScale = 0.5f;
}  // namespace

// Returns null when the template cannot be loaded or its copy lacks the component, so the caller
// has to check.
GameRefitCarListItem* GameRefitCarListItem::Create(const std::shared_ptr<CarData>& car, engine::Transform* parent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    auto* item = engine::Instantiate(prefab, parent)->GetComponent<GameRefitCarListItem>();
    if (item) item->Init(car);
    return item;
}

// A null car is stored but leaves the row as the template made it, and SetIcon and ClickBtn then
// return early as well.
void GameRefitCarListItem::Init(const std::shared_ptr<CarData>& car) {
    SelfCarType = car;
    if (!car) return;
    // A name per car, so each row's buttons have a path of their own.
    gameObject()->SetName(engine::Format("GameRefitCarListItem_{0}", car->BuyCarNum));
    if (LevelIcon) {
        LevelIcon->SetSprite(ShowroomCommon::GradeSprite(*car, true));
        // Comes after SetSprite, because the native size is that of the sprite now assigned.
        LevelIcon->SetNativeSize();
    }
    if (PriceTxt) PriceTxt->SetText(JubKeys::GetStringStr(GameData::Instance().CarReallyPrice(*car)));
    if (NameText) NameText->SetText(ShowroomCommon::CarName(*car));
    const int stars = ShowroomCommon::CarStars(*car);
    ShowroomCommon::PaintStars(StarImages, stars, StarColors[0], StarColors[1]);
    // GameRefitCarListPopup leaves out cars with IsShow set, so a row made there starts with this
    // mark hidden.
    if (RefitState) RefitState->SetActive(car->IsShow);
    SetIcon();
    // Index into both BgSprites and TextColors: 5 stars give 1, the highlighted pair, and 4 or
    // fewer give 0.
    const int look = stars > 4 ? 1 : 0;
    if (auto* bg = GetComponent<engine::Image>()) bg->SetColor(BgSprites[look]);
    if (NameText) NameText->SetColor(TextColors[look]);
}

void GameRefitCarListItem::SetIcon() {
    if (!SelfCarType || !IconImage) return;
    // The picture of this very car comes first and the icon for its type is the fallback. With
    // neither, the old sprite stays, but the size is still set.
    auto sprite = GameCarScreenImage::LoadSprite(*SelfCarType);
    const bool cached = static_cast<bool>(sprite);
    if (!cached) sprite = engine::Resources::Load<engine::Sprite>(engine::Format(ShowroomCommon::CarIconSprite, SelfCarType->Type));
    if (sprite) IconImage->SetSprite(sprite);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(IconImage->transform()))
        rect->SetSizeDelta((cached ? kCachedIconSize : kIconSize) * kIconScale);
}

void GameRefitCarListItem::ClickBtn(const std::string& pName) {
    if (pName != "SelectBtn" || !SelfCarType) return;
    // The list also contains cars below five stars, so the rule is enforced at the click: such a
    // pick shows a tip and changes nothing.
    if (ShowroomCommon::CarStars(*SelfCarType) != 5) {
        JubTipMessage::Show(GameLocalization::Get(OnlyFiveStarTip), "", ShowroomCommon::TipHeight);
        return;
    }
    // Open car lists are told to close first, then the car is put on the port. The save comes last
    // so that it includes the IsShow flag set just before it.
    if (GameRefitCarListPopup::UpDateCarPortAc.HasHandlers()) GameRefitCarListPopup::UpDateCarPortAc.Raise();
    if (GameCarsPortManager::Instance) GameCarsPortManager::Instance->CreateCar(SelfCarType);
    SelfCarType->IsShow = true;
    GameData::Instance().SaveCarRecord();
}

void GameRefitCarListItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Image("GameRefitCarListItem").Size(560, 130);
        auto* item = root.go()->AddComponent<GameRefitCarListItem>();
        ui::Node icon = ui::Image("IconImage").Size(100, 100).Pos(-220, 0).RaycastTarget(false);
        ui::Node level = ui::Image("LevelIcon").Size(64, 42).Pos(-130, 30).RaycastTarget(false);
        ui::Node name = ui::Text("NameText", "", 28).Size(260, 40).Pos(10, 30);
        ui::Node price = ui::Text("PriceTxt", "", 24).Size(160, 36).Pos(-50, -35);
        ui::Node stars = ui::Row("StarParent").Size(160, 26).Pos(90, -35).Spacing(4);
        for (int i = 0; i < kStars; ++i) {
            ui::Node star = ui::Image("Star_" + std::to_string(i)).Size(26, 26).RaycastTarget(false);
            stars.Add(star);
            item->StarImages.emplace_back(star.Get<engine::Image>());
        }
        ui::Node shown = ui::Text("RefitState", GameLocalization::Get("txt_showroom_on_show"), 22).Size(100, 30).Pos(-130, -30).Color("#2E8B57");
        ui::Node select = ShowroomUi::WiredButton("SelectBtn", ShowroomUi::DisplayKey, item, [item] { item->ClickBtn("SelectBtn"); })
                              .Size(120, 70);
        ui::Node state = ui::Panel("StateBtn").Size(130, 80).Pos(205, 0).Add(select);
        root.Add(icon).Add(level).Add(name).Add(price).Add(stars).Add(shown).Add(state);
        item->IconImage.Reset(icon.Get<engine::Image>());
        item->LevelIcon.Reset(level.Get<engine::Image>());
        item->NameText.Reset(name.Get<engine::Text>());
        item->PriceTxt.Reset(price.Get<engine::Text>());
        item->RefitState.Reset(shown.go());
        return root.go();
    });
}
