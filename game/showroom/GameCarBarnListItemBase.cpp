/*
 * Draws a car in a list row and takes the player to the repair room with it. A row calls
 * BuildCarRow while its template is made, RecordPositions on the fresh instance, and InitCarMsg
 * once SelfCarType is set; InitCarMsg then runs SetIcon and CarStar. Without a car, the name and
 * stars move left from their recorded positions by DisVector3. ClickCarBtn hands the car over
 * through static fields of GameData and GameRepairRoomManager.
 */
#include "game/showroom/GameCarBarnListItemBase.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/showroom/ShowroomUi.h"
#include "game/state/GameData.h"

namespace {
constexpr glm::vec2 kCachedIconSize{300.0f, 300.0f};
constexpr glm::vec2 kIconSize{280.0f, 280.0f};
// The item is laid out smaller than the design's list, so the pictures shrink with it.
constexpr float kIconScale = 0.4f;
}  // namespace

void GameCarBarnListItemBase::RecordPositions() {
    if (NameText) NameVector3 = NameText->transform()->localPosition();
    if (!StarState.empty() && StarState[0] && StarState[0]->transform()->parent())
        StarVector3 = StarState[0]->transform()->parent()->localPosition();
}

void GameCarBarnListItemBase::InitCarMsg() {
    if (SelfCarType) {
        if (LevelIcon) {
            LevelIcon->SetSprite(ShowroomCommon::GradeSprite(*SelfCarType, false));
            LevelIcon->SetNativeSize();
        }
        if (NameText) {
            NameText->SetText(ShowroomCommon::CarName(*SelfCarType));
            NameText->transform()->SetLocalPosition(NameVector3);
        }
        if (NewTips) NewTips->SetActive(SelfCarType->IsAlerts);
        // Both buttons share one spot in the layout, so just one is shown: five stars give refit,
        // any other count gives show. Without a car neither is touched, so the caller must have
        // hidden them beforehand.
        const bool fiveStar = ShowroomCommon::CarStars(*SelfCarType) == 5;
        if (ShowBtn) ShowBtn->SetActive(!fiveStar);
        if (RefitBtn) RefitBtn->SetActive(fiveStar);
    } else if (NameText) {
        NameText->SetText(GameLocalization::Get(NoCarText));
        // The shift is added to the recorded position, not the current one, so repeated calls
        // don't drift: a name laid out at x 30 lands on -40 each time.
        NameText->transform()->SetLocalPosition(NameVector3 + DisVector3);
    }
    SetIcon();
    CarStar();
}

void GameCarBarnListItemBase::SetIcon() {
    if (!SelfCarType || !IconImage) return;
    auto sprite = GameCarScreenImage::LoadSprite(*SelfCarType);
    // A sprite from GameCarScreenImage is sized 300 * 0.4 = 120 a side, the fallback chosen by car
    // type 280 * 0.4 = 112. If neither loads, the image keeps the sprite it had.
    const bool cached = static_cast<bool>(sprite);
    if (!cached) sprite = engine::Resources::Load<engine::Sprite>(engine::Format(ShowroomCommon::CarIconSprite, SelfCarType->Type));
    if (sprite) IconImage->SetSprite(sprite);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(IconImage->transform()))
        rect->SetSizeDelta((cached ? kCachedIconSize : kIconSize) * kIconScale);
}

void GameCarBarnListItemBase::CarStar() {
    engine::Transform* row = !StarState.empty() && StarState[0] ? StarState[0]->transform()->parent() : nullptr;
    const int stars = SelfCarType ? ShowroomCommon::CarStars(*SelfCarType) : 0;
    ShowroomCommon::PaintStars(StarState, stars, StarColors[0], StarColors[1]);
    if (row) row->SetLocalPosition(SelfCarType ? StarVector3 : StarVector3 + DisVector3);
}

bool GameCarBarnListItemBase::ClickCarBtn(const std::string& pName) {
    if (pName != "GotoRefitBtn" && pName != "GotoShowBtn") return false;
    // The open list listens to CloseAc with its ClosePopup, which clears the new marks on cars and
    // saves, so that happens before the scene change. CurCar and CurSceneType are likewise set
    // before EnterScene is called.
    GameCarBarnListPopup::CloseAc.Raise();
    GameData::CurCar = SelfCarType;
    GameRepairRoomManager::CurSceneType = pName == "GotoRefitBtn" ? 1 : 2;
    GameManager::EnterScene(SceneId::Repair);
    if (pName == "GotoRefitBtn") GameCarBarnListPopup::RefitState = -1;
    return true;
}

GameCarBarnListItemBase::CarRowNodes GameCarBarnListItemBase::BuildCarRow(
    std::function<void(const std::string&)> click) {
    namespace ui = engine::ui;
    // The callback is copied into each handler because the buttons outlive this call.
    auto wired = [this, click](const char* name, const char* key) {
        return ShowroomUi::WiredButton(name, key, this, [click, name] { click(name); });
    };
    CarRowNodes n{
        .index = ui::Text("BarnIndexTxt", "", 26).Size(120, 36).Pos(-220, 50),
        .icon = ui::Image("IconImage").Size(112, 112).Pos(-220, -15).RaycastTarget(false),
        .level = ui::Image("LevelIcon").Size(64, 42).Pos(-120, 40).RaycastTarget(false),
        .name = ui::Text("NameText", "", 28).Size(260, 40).Pos(30, 40),
        .stars = ui::Row("StarParent").Size(160, 26).Pos(0, -10).Spacing(4),
        .newTips = ui::Text("NewTips", "NEW", 22).Size(60, 30).Pos(-160, 60).Color("#E63333"),
        .refitTips = ui::Text("RefitTips", "", 22).Size(60, 30).Pos(-160, -60),
        .show = wired("GotoShowBtn", ShowroomUi::ShowKey).Size(140, 64).Pos(200, -40),
        .refit = wired("GotoRefitBtn", ShowroomUi::RefitKey).Size(140, 64).Pos(200, -40),
    };
    // Five stars of 26 with four gaps of 4 take 146 of the row's 160. StarState[0] also serves to
    // find the parent node when the whole star row is recorded or moved.
    for (int i = 0; i < 5; ++i) {
        ui::Node star = ui::Image("Star_" + std::to_string(i)).Size(26, 26).RaycastTarget(false);
        n.stars.Add(star);
        StarState.emplace_back(star.Get<engine::Image>());
    }
    BarnIndexTxt.Reset(n.index.Get<engine::Text>());
    IconImage.Reset(n.icon.Get<engine::Image>());
    LevelIcon.Reset(n.level.Get<engine::Image>());
    NameText.Reset(n.name.Get<engine::Text>());
    NewTips.Reset(n.newTips.go());
    RefitTips.Reset(n.refitTips.go());
    ShowBtn.Reset(n.show.go());
    RefitBtn.Reset(n.refit.go());
    return n;
}
