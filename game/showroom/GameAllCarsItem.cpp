/*
 * Shows one car as a cell, and moves the popup and the repair room to that car when it is tapped.
 * Create stores the car and calls Init, which fills everything but the picture; SetIcon has to be
 * called separately for that. Each item listens to CarItemSelectAc from Init until OnDestroy and
 * then compares its car with GameData::CurCar, so a change of car recolours the old and the new
 * cell alike. ShowType and SetLayoutType adapt an existing cell to the list's filter and layout
 * without rebuilding it.
 */
#include "game/showroom/GameAllCarsItem.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubKeys.h"
#include "game/progression/GamePictorialItem.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameAllCarsPopup.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/showroom/ShowroomUi.h"
#include "game/state/GameData.h"

namespace {

constexpr const char* kBgCurrent = "_allcars/bg_item_cur";
constexpr const char* kBgOther = "_allcars/bg_item";

// Full list, then tab (SetLayoutType true, false).
constexpr float kPictureDown[2] = {165.0f, 100.0f};
// Both arrays are indexed alike, by k in SetLayoutType, and the template is built with entry 0,
// the full layout.
constexpr float kBgHeight[2] = {300.0f, 220.0f};
// The cached icons and the type pictures are drawn larger than the cell.
constexpr float kIconScale = 0.5f;

// Lets a mark that isn't wired be skipped.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// A null car instantiates nothing, so no empty cell is left in the grid, and the same log line
// covers it. The object is named after BuyCarNum: car 12 becomes "GameAllCarsItem_12".
GameAllCarsItem* GameAllCarsItem::Create(const std::shared_ptr<CarData>& pCar, engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    engine::GameObject* go = prefab && pCar ? engine::Instantiate(prefab, pParent) : nullptr;
    auto* item = go ? go->GetComponent<GameAllCarsItem>() : nullptr;
    if (!item) {
        engine::LogError("GameAllCarsItem -> Create: 没有模板或车辆 " + std::string(PrefabPath));
        return nullptr;
    }
    go->SetName(engine::Format(NameFormat, pCar->BuyCarNum));
    // Init returns at once without a car, so this comes first.
    item->SelfCar = pCar;
    item->Init();
    return item;
}

void GameAllCarsItem::Init() {
    if (!SelfCar) return;
    const CarData& car = *SelfCar;
    // Preparation and ready exclude each other, while the current mark and the rent marks are
    // independent of them: a ready current car in rent state 2 shows three marks. Other rent
    // states than 1, 2 and 3 show no rent mark.
    const bool ready = car.IsClear();
    SetActive(CarStates[0], car.IsSelect);
    SetActive(CarStates[1], !ready);
    SetActive(CarStates[2], ready);
    SetActive(CarStates[3], car.RentState == 1 || car.RentState == 3);
    SetActive(CarStates[4], car.RentState == 2);

    if (LevelIcon) {
        LevelIcon->SetSprite(ShowroomCommon::GradeSprite(car, true));
        LevelIcon->SetNativeSize();
    }
    // The bar takes the grade family, while the badge above is chosen from the car itself.
    if (LevelIconBG) LevelIconBG->SetSprite(GamePictorialItem::TitleBar(LevelType()));
    if (NameText) NameText->SetText(ShowroomCommon::CarName(car));
    if (ScoreText) ScoreText->SetText(std::to_string(CarScore(car)));
    // The picture comes later: the popup reads the cached pictures from disk a few a frame.
    UpdateSelectState();
    // A repeated Init refreshes the cell but must not subscribe again, as OnDestroy removes the
    // handler once.
    if (!subscribed_) {
        GameAllCarsPopup::CarItemSelectAc.Add(this, &GameAllCarsItem::UpdateSelectState);
        subscribed_ = true;
    }
}

// Wear lowers the base score but not the parts' share. With condition 85, a base of 50 gives 4250,
// then 42.5, floored to 42; parts worth 5 make it 47. The floor is taken per key, so two such
// bases count 84 and not 85.
int GameAllCarsItem::CarScore(const CarData& car) {
    const int condition = car.ConditionPercent();
    int total = 0;
    for (const char* key : JubKeys::CarScoreKeys) {
        const int base = car.GetBaseScoreByType(key);
        total += car.GetAddScoreByType(key) + static_cast<int>(std::floor(static_cast<float>(base * condition) * 0.01f));
    }
    return total;
}

// An item without a car has an empty family, so a grade filter hides it.
std::string GameAllCarsItem::LevelType() const {
    return SelfCar ? GamePictorialItem::LevelType(ShowroomCommon::CarGrade(*SelfCar)) : std::string();
}

// Prefers the car's own cached picture and falls back to the one for its type. When neither loads,
// the image keeps what it had. The native size follows the new sprite, and the scale set in the
// template still applies to it.
void GameAllCarsItem::SetIcon() {
    if (!SelfCar || !IconImage) return;
    auto sprite = GameCarScreenImage::LoadSprite(*SelfCar);
    if (!sprite) sprite = engine::Sprite::Load(engine::Format(ShowroomCommon::CarIconSprite, SelfCar->Type));
    if (!sprite) return;
    IconImage->SetSprite(sprite);
    IconImage->SetNativeSize();
}

void GameAllCarsItem::UpdateSelectState() {
    // Cars are compared by purchase number and not by pointer, so two CarData objects for the same
    // car match. Without a current car no item is selected.
    IsSelect = SelfCar && GameData::CurCar && GameData::CurCar->BuyCarNum == SelfCar->BuyCarNum;
    if (ImageBg) ImageBg->SetSprite(ImageSprites[IsSelect ? 0 : 1]);
}

// Reloads the picture for the current car alone. It relies on IsSelect as UpdateSelectState last
// left it, so a change of car has to be announced first.
void GameAllCarsItem::UpdateIcon() {
    if (IsSelect) SetIcon();
}

// Switches the whole cell, not just its picture; AllGrade shows it whatever its family.
void GameAllCarsItem::ShowType(const std::string& Type) {
    gameObject()->SetActive(Type == GameAllCarsPopup::AllGrade || LevelType() == Type);
}

void GameAllCarsItem::SetLayoutType(bool pShow) {
    const size_t k = pShow ? 0 : 1;
    // Acts on the parent, the score row, so the star disappears together with the number.
    if (ScoreText && ScoreText->transform()->parent()) ScoreText->transform()->parent()->gameObject()->SetActive(pShow);
    if (IconImage) {
        glm::vec3 p = IconImage->transform()->localPosition();
        // Only the height changes. A 256-pixel picture at half scale spans 101 to 229 below the
        // top edge in the full list and 36 to 164 in the tab, inside the background's 220.
        IconImage->transform()->SetLocalPosition({p.x, -kPictureDown[k], p.z});
    }
    if (ImageBg)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(ImageBg->transform()))
            rect->SetSizeDelta({rect->sizeDelta().x, kBgHeight[k]});
}

// A car that is clear opens state 2, any other state 1. The popup is switched before the room
// changes car, and each is skipped on its own when it doesn't exist.
void GameAllCarsItem::ClickBtn(const std::string& pName) {
    if (pName != ShowCarMsg || !SelfCar) return;
    if (GameAllCarsPopup* popup = GameAllCarsPopup::Instance.Get()) {
        popup->SetCurState(SelfCar->IsClear() ? 2 : 1, false);
        popup->ProcessMoveTop(false, false);
    }
    if (GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get()) room->ProcessChangeCar(SelfCar);
}

// Without the removal the static event would go on calling an item that is gone. The flag skips it
// for an item whose Init never subscribed.
void GameAllCarsItem::OnDestroy() {
    if (subscribed_) GameAllCarsPopup::CarItemSelectAc.Remove(this, &GameAllCarsItem::UpdateSelectState);
    subscribed_ = false;
}

void GameAllCarsItem::RegisterTemplate() {
    namespace ui = engine::ui;
    // The backgrounds are registered under the names that the builder loads below.
    GameSprites::Icon(kBgCurrent, GameSprites::Shape::Square, "#FFE7A3");
    GameSprites::Icon(kBgOther, GameSprites::Shape::Square, "#E9EEF5");
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Panel("GameAllCarsItem").Size(230, 300);
        auto* item = root.go()->AddComponent<GameAllCarsItem>();
        // The current car's background comes first, as UpdateSelectState picks 0 for selected.
        item->ImageSprites = {engine::Sprite::Load(kBgCurrent), engine::Sprite::Load(kBgOther)};
        // Everything hangs from the item's top edge, so the two layouts only move the picture and the
        // background's bottom.
        ui::Node top = ui::Panel("Top").Anchor({0.5f, 1.0f}).Size(230, 0);
        // Hung by its top edge, so SetLayoutType can shorten it from 300 to 220 and the top stays
        // where it is.
        ui::Node bg = ui::Image("ImageBg").Size(226, kBgHeight[0]).Pivot({0.5f, 1.0f}).Pos(0, 0).RaycastTarget(false);
        ui::Node titleBar = ui::Image("LevelIconBG").Size(226, 44).Pivot({0.5f, 1.0f}).Pos(0, 0).RaycastTarget(false);
        ui::Node level = ui::Image("LevelIcon").Size(42, 42).Pos(-85, -22).RaycastTarget(false);
        ui::Node name = ui::Text("NameText", "", 22).Size(160, 36).Pos(20, -22).Color(engine::Color::white());
        ui::Node icon = ui::Image("IconImage").Size(256, 256).Pos(0, -kPictureDown[0]).Scale(kIconScale).RaycastTarget(false);
        ui::Node score = ui::Text("ScoreText", "", 24).Size(120, 34).Pos(30, 0);
        // Centred 275 below the top and 36 high, the row spans 257 to 293. That lies outside the
        // tab's background of 220, and SetLayoutType hides the row there.
        ui::Node scoreRow = ui::Panel("ScoreRow")
                                .Size(226, 36)
                                .Pos(0, -275)
                                .Add(ui::Text("ScoreLabel", "★", 24).Size(40, 34).Pos(-40, 0).Color("#F5A623"))
                                .Add(score);
        // The marks sit in a column at the picture's right.
        struct Mark {
            const char* name;
            const char* key;
            const char* color;
        };
        // The order is that of CarStates, which Init addresses by fixed index. A mark added here
        // also needs a larger CarStates array, because the loop writes one entry per mark.
        constexpr Mark kMarks[] = {{"State_Current", "txt_allcars_mark_current", "#2E7D32"},
                                   {"State_Repair", "txt_allcars_mark_repair", "#C62828"},
                                   {"State_Ready", "txt_allcars_mark_ready", "#1565C0"},
                                   {"State_Rent", "txt_allcars_mark_rent", "#6A1B9A"},
                                   {"State_RentBonus", "txt_allcars_mark_rent_bonus", "#EF6C00"}};
        // Five marks of 26 with four gaps of 2 take 138 of the column's 150, so all of them fit at
        // once.
        ui::Node marks = ui::Column("CarStates").Size(90, 150).Pos(70, -130).Spacing(2);
        for (size_t i = 0; i < std::size(kMarks); ++i) {
            ui::Node mark = ui::Image(kMarks[i].name)
                                .Size(86, 26)
                                .Color(kMarks[i].color)
                                .RaycastTarget(false)
                                .Add(ShowroomUi::LocalText("Text", kMarks[i].key, 18).Stretch().Color(engine::Color::white()));
            marks.Add(mark);
            item->CarStates[i].Reset(mark.go());
        }
        // Stretched over the whole cell in a clear colour, so a tap anywhere on the car counts.
        // The images built above have their raycast target switched off and don't take the tap.
        ui::Node button = FrameUi::GameButton(ShowCarMsg)
                              .With<JubCommButtonView>([item](JubCommButtonView& b) {
                                  b.WireClick(item, [item] { item->ClickBtn(ShowCarMsg); });
                              })
                              .Stretch()
                              .Color(engine::Color::clear());
        // The picture is added before the title bar, badge and marks, which keeps those in front
        // where they overlap it.
        top.Add(bg).Add(icon).Add(titleBar).Add(level).Add(name).Add(marks).Add(scoreRow);
        // Straight under the item, so "GameAllCarsItem_{n}/ShowCarMsg" names one car's button.
        root.Add(top).Add(button);
        item->ImageBg.Reset(bg.Get<engine::Image>());
        item->LevelIconBG.Reset(titleBar.Get<engine::Image>());
        item->LevelIcon.Reset(level.Get<engine::Image>());
        item->NameText.Reset(name.Get<engine::Text>());
        item->IconImage.Reset(icon.Get<engine::Image>());
        item->ScoreText.Reset(score.Get<engine::Text>());
        return root.go();
    });
}
