// The buy scene's camera, touch and selection: a tap selects the car under the finger and the rig glides
// to its view; in the overview a drag turns the rig within limits and it swings back when released.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameTappedHandler.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameCarMsgItem.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

namespace {
// Largest travel on either axis, in screen pixels, that still counts as a tap.
constexpr float kTapSlop = 3.0f;
constexpr float kRayLength = 500.0f;
// A bit mask, not a layer number: 1 has just bit 0 set and so selects layer 0.
constexpr int kDefaultLayerMask = 1;
// Negative, so the rig turns against the finger: a drag of 100 pixels to the right changes the yaw
// by -2 degrees.
constexpr float kDragYawPerPixel = -0.02f;
// Dragging, the swing back and the tilt start with the end of the tutorial.
constexpr int kCameraFreeStep = 90000;
constexpr float kMoveTime = 1.0f;
constexpr float kTurnTime = 0.5f;
constexpr float kSideStep = 3.0f;
const std::vector<std::string> kCarUi = {"CarUiParent"};
const std::vector<std::string> kBuyUi = {"BuyUiParent"};
const std::vector<std::string> kBothUi = {"CarUiParent", "BuyUiParent"};

// Skips an empty reference, so callers need no check of their own.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Local yaw read in 0..360, as the rig's angles are reported.
float Yaw360(const engine::Transform* t) {
    // fmod keeps the sign of its input, so a yaw of -10 stays -10 here and the next line turns it
    // into 350.
    float y = std::fmod(t->localEulerAngles().y, 360.0f);
    return y < 0.0f ? y + 360.0f : y;
}
}  // namespace

// Pressing records the start and puts the camera in drag mode, which holds off the swing back in
// FixedUpdate. Releasing ends that mode and tries a tap unless pointer 0 dragged, then clears the
// drag flag for the next press.
void GameBuySceneManager::OnPressEvent(bool pDown, const engine::PointerEventData& data) {
    if (pDown) {
        m_StartPoint = m_LastPoint = MoveVec = data.position;
        CurCamMoveType = CamMoveType::InDrag;
        return;
    }
    CurCamMoveType = CamMoveType::None;
    if (!m_Draged) ProcessTap(m_StartPoint, m_LastPoint);
    m_Draged = false;
}

void GameBuySceneManager::OnDragEvent(int pIndex, const engine::PointerEventData& data) {
    // Other pointers still move m_LastPoint without setting the flag, so the distance check in
    // ProcessTap is what rejects their longer strokes.
    if (pIndex == 0) m_Draged = true;
    m_LastPoint = data.position;
    if (!ECDIng && GameData::CurFtueStep.Get() >= kCameraFreeStep && CamParent) {
        engine::Transform* rig = CamParent->transform();
        const float dx = m_LastPoint.x - MoveVec.x;
        const glm::vec3 e = rig->localEulerAngles();
        const float y = Yaw360(rig) + dx * kDragYawPerPixel;
        // The allowed yaw wraps through zero, hence "or" and not "and". With limits x = -10, y =
        // 10 and LocalY 0, a yaw below 10 or above 350 is applied, while 180 is just logged and
        // the rig stays put.
        if (y < MoveLimitVec.y + static_cast<float>(LocalY) || y > MoveLimitVec.x + 360.0f + static_cast<float>(LocalY))
            rig->SetLocalEulerAngles({e.x, y, e.z});
        else
            engine::LogError(engine::Format("{0}----------{1}", y, MoveLimitVec.x));
    }
    // Updated even when the rig may not turn. Otherwise the first permitted drag would apply all
    // the travel gathered until then in one jump.
    MoveVec = m_LastPoint;
}

void GameBuySceneManager::ProcessTap(glm::vec2 start, glm::vec2 last) {
    if (std::abs(start.x - last.x) > kTapSlop || std::abs(start.y - last.y) > kTapSlop) return;
    const auto& device = engine::Runtime::Current().device();
    if (last.x < 0 || last.x > static_cast<float>(device.screenWidth) || last.y < 0 ||
        last.y > static_cast<float>(device.screenHeight))
        return;
    // Played before the ray is cast, so a tap that hits no car clicks too.
    if (JubSoundManager* sound = JubSoundManager::Instance())
        sound->PlaySound(JubKeys::comClickAudio, SoundLayer::Main);
    if (!MainCam) return;
    engine::RaycastHit hit;
    const engine::Ray ray = MainCam->ScreenPointToRay({last.x, last.y, 0.0f});
    if (!engine::Physics::Raycast(ray, hit, kRayLength, kDefaultLayerMask) || !hit.collider) return;
    // A part's own collider (the bumper's) may be hit first: the car's handler is on an ancestor.
    if (auto* tapped = hit.collider->GetComponentInParent<GameTappedHandler>()) tapped->ProcessTappedEvent();
}

// Swings the rig back to LocalY at MoveSpeed degrees per second while nobody is pressing, no
// report is running and the tutorial is over.
void GameBuySceneManager::FixedUpdate() {
    if (CurCamMoveType != CamMoveType::None || ECDIng || GameData::CurFtueStep.Get() < kCameraFreeStep || !CamParent)
        return;
    engine::Transform* rig = CamParent->transform();
    const float y = Yaw360(rig);
    if (y == 180.0f) return;
    // Picks the target on the rig's own side of the circle. With LocalY 0, a yaw of 350 heads for
    // 360 and travels 10 degrees instead of 350; a yaw of 20 heads for 0.
    const float target = y > 180.0f ? static_cast<float>(LocalY) + 360.0f : static_cast<float>(LocalY);
    if (y == target) return;
    const float step = static_cast<float>(MoveSpeed) * engine::Time::fixedDeltaTime();
    // The last step lands exactly on the target; a full step could overshoot and leave the rig
    // swinging to and fro.
    const float moved = std::abs(target - y) <= step ? target : y + (target > y ? step : -step);
    const glm::vec3 e = rig->localEulerAngles();
    rig->SetLocalEulerAngles({e.x, moved, e.z});
}

// A locked camera still has its angles written, with a yaw of 0, so an earlier tilt does not
// remain during a report or the tutorial.
void GameBuySceneManager::CameraAngleValueChange(float value) {
    if (ECDIng || GameData::CurFtueStep.Get() <= kCameraFreeStep - 1) value = 0.0f;
    mCameraAngle.y = -value;
    if (MainCam) MainCam->transform()->SetLocalEulerAngles(mCameraAngle);
}

void GameBuySceneManager::ProcessSelect(int Index) {
    // Raised ahead of the checks, so tapping the car already selected still brings its info up.
    JubEvents::SetListCanvasAlphaAc.Raise(kCarUi, true, 1.0f, 0.1f);
    // The visible hand tip marks the overview. BackToOverview leaves SelectIndex alone, so without
    // this test the last selected car could not be chosen again from there.
    const bool overview = HandTip && HandTip->activeSelf();
    if (ECDIng || (Index == SelectIndex && !overview)) return;
    if (Index < 0 || Index >= static_cast<int>(GameUsedCarItems.size())) return;
    SetActive(LeftRightBtns[0], Index != 0);
    SetActive(LeftRightBtns[1], Index != 2);
    SetActive(ECDUI, false);
    SetActive(HandTip, false);
    // Hidden at once, so the old car's buttons and report are not seen while the rig glides; the
    // group fades in after UpdateUIState has refilled it.
    JubEvents::SetListCanvasAlphaAc.Raise(kBuyUi, true, 0.0f, 0.0f);
    SelectIndex = Index;
    MoveCam();
    engine::Ref<GameBuySceneManager> self(this);
    // The tween animates nothing and serves as a half-second timer. The scene may be gone when it
    // ends, hence the check on self.
    engine::Tween::Value(this, 0.0f, 1.0f, 0.5f, [](float) {}).OnComplete([self] {
        if (!self) return;
        self->UpdateUIState();
        JubEvents::SetListCanvasAlphaAc.Raise(kBuyUi, true, 1.0f, 0.1f);
    });
    SetActive(BtnParent, true);
}

// Kill precedes the new tweens because two glides would write the same position and angles. The
// position is local to the rig's parent, whereas InitCam computes it from a car's world position;
// the two agree as long as the scene root stays at the origin, unturned and unscaled.
void GameBuySceneManager::TweenRig(const glm::vec3& position, const glm::vec3& angles) {
    if (!CamParent) return;
    engine::Transform* rig = CamParent->transform();
    engine::Tween::Kill(CamParent.Get());
    engine::Tween::MoveLocal(rig, position, kMoveTime).SetEase(engine::Ease::OutExpo);
    engine::Tween::RotateLocal(rig, angles, kTurnTime).SetEase(engine::Ease::OutQuad);
}

// The first three cars use fixed spots around MidCarCamPos: index 0 is 3 units towards negative x,
// index 1 is the spot itself and index 2 is 3 units towards positive x. Later cars are framed from
// their own position.
void GameBuySceneManager::MoveCam() {
    if (SelectIndex < 0 || SelectIndex >= static_cast<int>(GameUsedCarItems.size())) return;
    const glm::vec3 carPos = GameUsedCarItems[static_cast<size_t>(SelectIndex)]->transform()->position();
    switch (SelectIndex) {
        case 0:
            TweenRig(MidCarCamPos + kSideStep * glm::vec3(-1.0f, 0.0f, 0.0f), MidCarCamRotation);
            break;
        case 1:
            TweenRig(MidCarCamPos, MidCarCamRotation);
            break;
        case 2:
            TweenRig(MidCarCamPos + kSideStep * glm::vec3(1.0f, 0.0f, 0.0f), MidCarCamRotation);
            break;
        default:
            TweenRig(carPos + CamOffsetPos, CamRotatiomPos);
    }
}

void GameBuySceneManager::InitCam() {
    // The overview is framed on the second car, so with fewer than two the rig stays where it is.
    if (GameUsedCarItems.size() < 2) return;
    TweenRig(GameUsedCarItems[1]->transform()->position() + CamOffsetPos, CamRotatiomPos);
}

void GameBuySceneManager::BackToOverview() {
    JubEvents::SetListCanvasAlphaAc.Raise(kBothUi, false, 0.0f, 0.1f);
    SetActive(ECDUI, false);
    SetActive(HandTip, true);
    if (UIParent) UIParent->gameObject()->SetActive(true);
    InitCam();
}

// Refills the selected car's info and switches between its two states. A checked car shows the
// report and hides the info widget and both inspection buttons; an unchecked one does the reverse.
// Without a selected car nothing changes.
void GameBuySceneManager::UpdateUIState() {
    std::shared_ptr<CarData> car = SelectedCar();
    if (!car) return;
    if (CarSpaceFullMsg) CarSpaceFullMsg->Init(car);
    if (CarPriceTxt) CarPriceTxt->SetText(GameLocalization::Format("txt_buy_car_price", JubKeys::GetStringStr(car->BuyPrice)));
    engine::GameObject* rv = ECDBtnRv ? ECDBtnRv->gameObject() : nullptr;
    if (car->IsECD) {
        if (UIParent) UIParent->gameObject()->SetActive(false);
        if (CarSpaceFullMsg) CarSpaceFullMsg->gameObject()->SetActive(false);
        SetActive(FreeECDBtn, false);
        if (rv) rv->SetActive(false);
        SetActive(ECDUI, true);
        InitECDUIState();
        SetActive(CarMsgState[1], true);
        SetActive(CarMsgState[0], false);
    } else {
        if (UIParent) UIParent->gameObject()->SetActive(true);
        SetActive(FreeECDBtn, FristECD);
        if (rv) rv->SetActive(!FristECD);
        SetActive(ECDUI, false);
        SetActive(BtnParent, true);
        SetActive(CarMsgState[0], true);
        if (CarSpaceFullMsg) CarSpaceFullMsg->gameObject()->SetActive(true);
        SetActive(CarMsgState[1], false);
    }
    if (Arrow && SelectIndex >= 0 && SelectIndex <= 2) {
        // Moves the arrow to x = 100 for the first car and 80 for the next two, keeping y and
        // setting z to 0.
        const glm::vec3 p = Arrow->transform()->localPosition();
        Arrow->transform()->SetLocalPosition({SelectIndex == 0 ? 100.0f : 80.0f, p.y, 0.0f});
    }
}
