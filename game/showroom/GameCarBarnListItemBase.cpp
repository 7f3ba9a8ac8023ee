#include "game/showroom/GameCarBarnListItemBase.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameManager.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/showroom/ShowroomCommon.h"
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
        const bool fiveStar = ShowroomCommon::CarStars(*SelfCarType) == 5;
        if (ShowBtn) ShowBtn->SetActive(!fiveStar);
        if (RefitBtn) RefitBtn->SetActive(fiveStar);
    } else if (NameText) {
        NameText->SetText(NoCarText);
        NameText->transform()->SetLocalPosition(NameVector3 + DisVector3);
    }
    SetIcon();
    CarStar();
}

void GameCarBarnListItemBase::SetIcon() {
    if (!SelfCarType || !IconImage) return;
    auto sprite = GameCarScreenImage::LoadSprite(*SelfCarType);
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
    GameCarBarnListPopup::CloseAc.Raise();
    GameData::CurCar = SelfCarType;
    GameRepairRoomManager::CurSceneType = pName == "GotoRefitBtn" ? 1 : 2;
    GameManager::EnterScene(SceneId::Repair);
    if (pName == "GotoRefitBtn") GameCarBarnListPopup::RefitState = -1;
    return true;
}
