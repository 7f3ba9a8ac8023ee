/*
 * Plays a scan over a car's picture, in which a bar sweeps to and fro and uncovers one marker per
 * fault. ProcessStart prepares hidden markers at random slots and parks the timers, and
 * ProcessShowFinished starts the check once the popup is open. From then on Update moves the bar,
 * animates the title and lets RevealCheck show markers one by one. When none are left, the popup
 * closes itself.
 */
#include "game/repair/GameCarCheckPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameLocalization.h"
#include "game/state/CarData.h"
#include "game/state/OpeData.h"

namespace {

constexpr float kRevealWindow = 40.0f;
constexpr float kLeftOvershoot = 180.0f;
constexpr float kPopTime = 0.3f;
constexpr float kCloseDelay = 0.3f;
// Added to the current time to park a timer: the deadline lies 1000 seconds ahead until
// ProcessShowFinished sets a real one.
constexpr double kNotYet = 1000.0;

const char* const kDots[] = {"", ".", "..", "..."};

}  // namespace

void GameCarCheckPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    const double now = engine::Time::timeAsDouble();
    TitleDot = 0;
    m_TitleTime = now + kNotYet;
    if (ScanTrans) ScanTrans->SetLocalPosition({ScanVec.x - 100.0f, 0.0f, 0.0f});
    TitlStr = GameLocalization::Get(TitleKey);
    if (TextTitle) TextTitle->SetText(TitlStr);

    CreateIndexList.clear();
    // CreateIndexList holds the slots still free. Without a PointParent it stays empty, so the
    // loop below skips every marker before it could reach GetChild.
    const int slots = PointParent ? PointParent->childCount() : 0;
    for (int i = 0; i < slots; ++i) CreateIndexList.push_back(i);

    // The popup cannot be used without a car. Only the timers are parked here; ProcessShowFinished
    // does the closing.
    if (!SelfCar) {
        engine::LogError("GameCarCheckPopup -> ProcessStart: 未设置检测车辆，关闭");
        CheckTime = now + kNotYet;
        StartCheck = false;
        return;
    }
    if (CarPicture) {
        auto sprite = GameCarScreenImage::LoadSprite(*SelfCar);
        if (!sprite)
            sprite = engine::Resources::Load<engine::Sprite>(engine::Format(GameCarScreenImage::TypeIconPath, SelfCar->Type));
        if (sprite) {
            CarPicture->SetSprite(sprite);
            CarPicture->SetColor(engine::Color(1, 1, 1, 1));
        }
    }
    engine::Transform* root = scaleParent ? scaleParent->transform() : transform();
    const glm::vec3 parentPos = PointParent ? PointParent->localPosition() : glm::vec3(0.0f);
    for (const auto& ope : SelfCar->AllOpeList) {
        // Faults inside the nacelle get no marker.
        if (!ope || OpeData::IsInNacelle(ope->Type)) continue;
        if (CreateIndexList.empty()) {
            engine::LogError("GameCarCheckPopup -> ProcessStart: 检测点位不足，跳过 " + OpeTypeName(ope->Type));
            continue;
        }
        if (!PointUi) break;
        engine::GameObject* point = engine::Instantiate(PointUi, root);
        // Scaled to zero, the marker is present but invisible until RevealCheck grows it.
        point->transform()->SetLocalScale(glm::vec3(0.0f));
        const int pick = engine::Random::Range(0, static_cast<int>(CreateIndexList.size()));
        const int slot = CreateIndexList[static_cast<size_t>(pick)];
        // Taking the slot out of the list keeps two markers from landing on the same one.
        CreateIndexList.erase(CreateIndexList.begin() + pick);
        // Markers hang under root, not under PointParent, so the parent's offset is added to the
        // slot's. This holds while PointParent is a direct, unscaled child of root.
        const glm::vec3 at = parentPos + PointParent->GetChild(slot)->localPosition();
        const float a = engine::Random::Range(PointPosVec.x, PointPosVec.y);
        const float b = engine::Random::Range(PointPosVec.x, PointPosVec.y);
        point->transform()->SetLocalPosition(at + glm::vec3(a, b, 0.0f));
        AllPointUis.emplace_back(point);
    }
    markerCount_ = static_cast<int>(AllPointUis.size());
    CheckTime = now + kNotYet;
    StartCheck = false;
}

void GameCarCheckPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    if (!SelfCar) {
        ClosePopup();
        return;
    }
    // Puts the bar on its starting point, wherever Update has moved it in the meantime.
    if (ScanTrans) ScanTrans->SetLocalPosition({ScanVec.x, 0.0f, 0.0f});
    // Back stays blocked during the scan and is released just before the popup closes itself.
    handleBackEvent = false;
    // Zero lies in the past, so the title changes on the next Update.
    m_TitleTime = 0;
    CheckTime = NextPointTime(engine::Time::timeAsDouble());
    StartCheck = true;
}

double GameCarCheckPopup::NextPointTime(double pNow) const {
    return pNow + engine::Random::Range(PointTimeVec.x, PointTimeVec.y);
}

void GameCarCheckPopup::Update() {
    const double now = engine::Time::timeAsDouble();
    MoveScanBar(engine::Time::deltaTime());
    ChangeTitle(now);
    RevealCheck(now);
}

// The bar turns at the right end but runs 180 past the left one before it jumps back to it.
void GameCarCheckPopup::MoveScanBar(float pDelta) {
    if (!ScanTrans) return;
    glm::vec3 pos = ScanTrans->localPosition();
    // The sign of ScanMoveSpeed is the direction of travel, which RevealCheck reads too. Both
    // turns put the bar back inside the limits, so the next frame does not flip it again. With
    // ScanVec.x at -300 the bar runs left to beyond -480 and restarts from -300.
    pos.x += ScanMoveSpeed * pDelta;
    if (pos.x > ScanVec.y) {
        pos.x = ScanVec.y;
        ScanTrans->SetLocalScale({-1.0f, 1.0f, 1.0f});
        ScanMoveSpeed = -ScanMoveSpeed;
    } else if (pos.x < ScanVec.x - kLeftOvershoot) {
        pos.x = ScanVec.x;
        ScanTrans->SetLocalScale({1.0f, 1.0f, 1.0f});
        ScanMoveSpeed = -ScanMoveSpeed;
    }
    ScanTrans->SetLocalPosition(pos);
}

void GameCarCheckPopup::ChangeTitle(double pNow) {
    if (pNow < m_TitleTime) return;
    m_TitleTime = pNow + TitleChangeRate;
    // The dots are added to the stored title, not to the shown text, so they do not pile up. The
    // sequence is none, one, two, three, then none again.
    if (TextTitle) TextTitle->SetText(TitlStr + kDots[std::clamp(TitleDot, 0, 3)]);
    TitleDot = TitleDot >= 3 ? 0 : TitleDot + 1;
}

// Shows at most one marker per call, and none before CheckTime. If no marker is near the bar,
// CheckTime stays as it is and the search repeats on the next frame.
void GameCarCheckPopup::RevealCheck(double pNow) {
    if (!StartCheck || pNow < CheckTime) return;
    if (AllPointUis.empty()) {
        // Cleared first, so the delayed close is scheduled once and not on each frame of the wait.
        StartCheck = false;
        engine::Tween::DelayedCall(this, kCloseDelay, [this] {
            handleBackEvent = true;
            ClosePopup();
        });
        return;
    }
    const float bar = ScanTrans ? ScanTrans->localPosition().x : 0.0f;
    const bool right = ScanMoveSpeed > 0;
    auto found = std::find_if(AllPointUis.begin(), AllPointUis.end(), [&](const engine::Ref<engine::GameObject>& p) {
        if (!p) return false;
        const float x = p->transform()->localPosition().x;
        // A marker qualifies just after the bar has passed it. For one at x = 100 that means a bar
        // between 100 and 140 when moving right, or between 60 and 100 when moving left.
        return right ? (x < bar && bar < x + kRevealWindow) : (x - kRevealWindow < bar && bar < x);
    });
    if (found == AllPointUis.end()) return;
    engine::Tween::Scale((*found)->transform(), 1.0f, kPopTime).SetEase(engine::Ease::OutBack);
    // Removes only the list entry; the marker itself stays on the picture.
    AllPointUis.erase(found);
    // After the last marker the zero lets the next call go straight to closing, without another
    // random wait.
    CheckTime = AllPointUis.empty() ? 0 : NextPointTime(pNow);
}

// ---- Template ----

namespace {

namespace ui = engine::ui;

// Slots over the car's picture, four columns by three rows, inside the bar's sweep.
constexpr float kSlotX[] = {-220, -75, 75, 220};
constexpr float kSlotY[] = {110, 0, -110};

engine::GameObject* BuildPoint() {
    return ui::Image("PointUi").Size(44, 44).Color("#E53935").Add(FrameUi::Caption("!")).go();
}

}  // namespace

void GameCarCheckPopup::RegisterTemplate() {
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    // The popup's builder loads this template when it runs, so it has to be registered by then.
    engine::Resources::RegisterTemplate(PointPrefabPath, BuildPoint);
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCarCheckPopup", 720, 560);
        auto* popup = parts.root.go()->AddComponent<GameCarCheckPopup>();
        popup->popupKey = "GameCarCheckPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        popup->PointUi = engine::Resources::Load<engine::Template>(PointPrefabPath);
        ui::Node& c = parts.content;
        ui::Node title = ui::Text("TitleTxt", "", 34).Size(600, 60).Pos(0, 230);
        ui::Node car = ui::Image("CarImage").Size(600, 340).Color("#9DB4C8").RaycastTarget(false);
        c.Add(car);
        popup->CarPicture.Reset(car.Get<engine::Image>());
        ui::Node slots = ui::Panel("PointParent").Size(600, 340);
        int n = 0;
        // The slots are empty panels that only mark positions. Their number, 4 * 3 = 12, limits
        // how many faults can get a marker.
        for (float y : kSlotY)
            for (float x : kSlotX) slots.Add(ui::Panel("Slot" + std::to_string(n++)).Size(10, 10).Pos(x, y));
        c.Add(slots).Add(title);
        ui::Node bar = ui::Image("ScanBar").Size(16, 360).Color("#40C4FF");
        c.Add(bar);
        popup->PointParent.Reset(slots.go()->transform());
        popup->ScanTrans.Reset(bar.go()->transform());
        popup->TextTitle.Reset(title.Get<engine::Text>());
        return parts.root.go();
    });
}
