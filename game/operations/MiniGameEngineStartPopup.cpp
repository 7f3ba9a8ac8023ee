/*
 * Runs the engine-start dashboard from button events and a per-frame Update. ProcessStart builds
 * the check icons and starts listening, and ProcessShowFinished records the resting place that the
 * shake is measured from. While the button is held, Update moves needle and strength, ticks the
 * check list and tests for failure, then HandlePower turns the strength into haptics and sound. A
 * success goes through StartEngine, which closes the popup after a delay. In check mode Update
 * does nothing and the ShowCheckEffect routine drives needle and icons instead.
 */
#include "game/operations/MiniGameEngineStartPopup.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/operations/OperationTemplates.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace {

namespace ui = engine::ui;

constexpr const char* kEngineSound = "_Sounds/engine_01";
constexpr float kHandDelay = 3.0f;
constexpr float kGoodDelay = 0.2f;

// Moves by at most one step and stops exactly at the target, so needle and strength never
// overshoot, however long the frame.
float Toward(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

const char* StateName(int pIndex) {
    return pIndex < 0 ? "warning" : pIndex == 0 ? "normal" : "good";
}

}  // namespace

// One shared list, built on first use. Its order is both the order of the icons and the order in
// which they change, and RegisterTemplates makes the sprites from it too.
const std::vector<OpeType>& MiniGameEngineStartPopup::AllCheckTypes() {
    static const std::vector<OpeType> types = {OpeType::AddOil,        OpeType::GlassWater,     OpeType::ChangeAirChip,
                                               OpeType::ChangeOilChip, OpeType::AddElectricity, OpeType::AntiFreeze};
    return types;
}

void MiniGameEngineStartPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    CurEulrZ = PointEulrZ.x;
    if (PointerTrans) PointerTrans->SetLocalEulerAngles({0, 0, CurEulrZ});
    EnablePress = false;
    Success = false;
    Listen(true);
    CurStrength = 0;
    MainCam = engine::Camera::main();
    // The setting is read once here. HandlePower later changes only volume and pitch, so a muted
    // engine stays muted.
    if (CarEngineAudioSource) CarEngineAudioSource->mute = !GameData::EnableEffectMusic.Get();
    // A copy, because the list is cut down to the car's own operations below while the shared one
    // must stay whole.
    CheckOpeTypes = AllCheckTypes();
    auto prefab = engine::Resources::Load<engine::Template>(ItemPrefabPath);
    for (OpeType type : CheckOpeTypes) {
        if (!prefab || !CheckItemRoot) break;
        engine::GameObject* item = engine::Instantiate(prefab, CheckItemRoot.Get());
        CheckImageDic[type] = item->GetComponentInChildren<engine::Image>(true);
        SetIconByType(type, 0);
    }
    const auto& car = GameData::CurCar;
    // Runs after the icons are made, so all six types keep an icon, but only those the car has an
    // operation for take part in the check. Without a current car the list ends up empty.
    std::erase_if(CheckOpeTypes, [&car](OpeType type) {
        if (!car) return true;
        return std::none_of(car->AllOpeList.begin(), car->AllOpeList.end(),
                            [type](const auto& ope) { return ope && ope->Type == type; });
    });
    if (HandTip) HandTip->SetActive(false);
    // The check display leaves here with its icons still normal; ShowCheckEffect turns them to
    // warnings one at a time. In the playable popup they all become warnings at once, at the end
    // of this method.
    if (IsCheck) {
        if (DashboardTrans) {
            glm::vec3 p = DashboardTrans->localPosition();
            p.x = 0;
            DashboardTrans->SetLocalPosition(p);
        }
        if (EngineBtn) EngineBtn->SetActive(false);
        return;
    }
    SetHandTipEnable(true);
    for (OpeType type : CheckOpeTypes) SetIconByType(type, -1);
}

// The flag makes repeated calls harmless: the handler is added once, and removing it again on a
// second close does nothing.
void MiniGameEngineStartPopup::Listen(bool pOn) {
    if (pOn == m_Listening) return;
    m_Listening = pOn;
    if (pOn)
        JubEvents::uiButtonPressEvent.Add(this, &MiniGameEngineStartPopup::OnUiBtnPress);
    else
        JubEvents::uiButtonPressEvent.Remove(this, &MiniGameEngineStartPopup::OnUiBtnPress);
}

int MiniGameEngineStartPopup::IconState(OpeType pType) const {
    auto it = m_IconStates.find(pType);
    return it == m_IconStates.end() ? 0 : it->second;
}

// Does nothing for a type without an icon. An index outside -1..1 keeps the current sprite and
// recorded state.
void MiniGameEngineStartPopup::SetIconByType(OpeType pType, int pIndex) {
    auto it = CheckImageDic.find(pType);
    if (it == CheckImageDic.end() || !it->second) return;
    engine::Image* image = it->second.Get();
    if (pIndex >= -1 && pIndex <= 1) {
        image->SetSprite(engine::Sprite::Load(engine::Format(IconPath, OpeTypeName(pType), StateName(pIndex))));
        m_IconStates[pType] = pIndex;
    }
    if (image->sprite()) image->SetNativeSize();
}

void MiniGameEngineStartPopup::SetHandTipEnable(bool pEnable) {
    if (!HandTip) return;
    // Drops a call still waiting from an earlier release; otherwise the hand could appear in the
    // middle of a new press.
    engine::Tween::Kill(HandTip.Get());
    if (!pEnable) {
        HandTip->SetActive(false);
        return;
    }
    engine::Ref<engine::GameObject> hand(HandTip.Get());
    engine::Tween::DelayedCall(HandTip.Get(), kHandDelay, [hand] {
        if (hand) hand->SetActive(true);
    });
}

void MiniGameEngineStartPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    // Taken once the show has finished; Update adds each shake offset to this fixed point, so the
    // offsets do not add up and the dashboard cannot drift.
    if (DashboardTrans) RecordCamPos = DashboardTrans->localPosition();
    if (!IsCheck) return;
    handleBackEvent = false;
    engine::StartRoutine(this, ShowCheckEffect());
}

// Handles press and release of the start button. A press hides the hand; a release either wins or
// brings the hand back after its delay. Once Success is set, further events are ignored, so the
// engine cannot be started twice.
void MiniGameEngineStartPopup::OnUiBtnPress(const std::string& pName, bool pPress) {
    if (pName != StartBtnName || IsCheck || Success) return;
    EnablePress = pPress;
    if (pPress) {
        SetHandTipEnable(false);
        return;
    }
    // The needle falls from 30 at 10 degrees a second, so a release after 4 seconds finds it at
    // -10, inside the band of 0 to -20, and wins. After 2 seconds it stands at 10 and the player
    // has to try again. Both edges are excluded. With automatic finish a release never wins; the
    // check list decides.
    if (!m_AutoFinish && CurEulrZ < PointSuccessZ.x && CurEulrZ > PointSuccessZ.y) {
        StartEngine(DelaySuccessTime);
        return;
    }
    SetHandTipEnable(true);
}

// Setting Success at once makes Update run needle and strength back to rest during the delay. The
// dashboard is then put back on its recorded place, so no shake offset is left when the popup
// closes.
void MiniGameEngineStartPopup::StartEngine(float pDelay) {
    Success = true;
    EnablePress = false;
    engine::Ref<MiniGameEngineStartPopup> self(this);
    engine::Tween::DelayedCall(m_AutoFinish ? this : nullptr, pDelay, [self] {
        if (!self) return;
        if (self->DashboardTrans) self->DashboardTrans->SetLocalPosition(self->RecordCamPos);
        self->ClosePopup();
    });
}

// One tick of the check list: the current item goes to normal and turns good 0.2 seconds later.
// With automatic finish and three items, the third tick raises the index to 3 and starts the
// engine. The default closing delay of 0.5 seconds still leaves time for the last icon to turn
// good.
void MiniGameEngineStartPopup::AdvanceCheckList() {
    const int count = static_cast<int>(CheckOpeTypes.size());
    if (m_AutoFinish || CurCheckIndex < count) {
        if (CurCheckIndex < count) {
            const OpeType type = CheckOpeTypes[static_cast<size_t>(CurCheckIndex)];
            SetIconByType(type, 0);
            engine::Ref<MiniGameEngineStartPopup> self(this);
            engine::Image* image = CheckImageDic[type].Get();
            if (image)
                engine::Tween::DelayedCall(image, kGoodDelay, [self, type] {
                    if (self) self->SetIconByType(type, 1);
                });
        }
        ++CurCheckIndex;
    }
    // A car without engine-bay operations starts at the first tick.
    if (m_AutoFinish && !Success && CurCheckIndex >= count) StartEngine(DelaySuccessTime);
}

void MiniGameEngineStartPopup::Update() {
    if (!handleBackEvent || IsCheck) return;
    const float dt = engine::Time::deltaTime();
    // Letting go lowers needle and strength gradually. CheckTimer and CurCheckIndex are left as
    // they are, so the next press goes on with the list where the last one stopped.
    if (!EnablePress || Success) {
        CurEulrZ = Toward(CurEulrZ, PointEulrZ.x, EulrSubSpeed * dt);
        CurStrength = Toward(CurStrength, 0.0f, StrengthSubSpeed * dt);
    } else {
        CurEulrZ = Toward(CurEulrZ, PointEulrZ.y, EulrAddSpeed * dt);
        CurStrength = Toward(CurStrength, 1.0f, StrengthAddSpeed * dt);
        CheckTimer += dt;
        if (CheckTimer > CheckDuration) {
            CheckTimer = 0;
            AdvanceCheckList();
        }
        // Tested after the list tick, since that tick may just have set Success, and a won round
        // must not fail in the same frame.
        if (CurEulrZ < PointSuccessZ.y && !Success) ProcessLose();
    }
    if (PointerTrans) PointerTrans->SetLocalEulerAngles({0, 0, CurEulrZ});
    // A new offset is drawn every ShakeDuration seconds and scaled by strength: at 0.5 the x
    // offset lies within -3..3 and the y offset within -2..2. At zero strength the dashboard sits
    // on its recorded place.
    if (DashboardTrans && engine::Time::time() > ShakeTime) {
        ShakeTime = engine::Time::time() + ShakeDuration;
        const float s = CurStrength;
        DashboardTrans->SetLocalPosition(RecordCamPos + glm::vec3(engine::Random::Range(ShakeVecX.x * s, ShakeVecX.y * s),
                                                                  engine::Random::Range(ShakeVecY.x * s, ShakeVecY.y * s),
                                                                  0.0f));
    }
    HandlePower();
}

void MiniGameEngineStartPopup::ProcessLose() {
    EnablePress = false;
    JubTipMessage::Show(GameLocalization::Get(LoseToast), "", 300);
    m_IsLose = true;
    engine::Ref<engine::EventSystem> events = GameManager::Instance ? GameManager::Instance->CurEventSystem : nullptr;
    if (events) events->SetEnabled(false);
    engine::Ref<MiniGameEngineStartPopup> self(this);
    // Input stays off for as long as the needle needs to return to rest: from -20 that is |-20 -
    // 30| / 10 = 5 seconds. The event system is checked apart from the popup, so input comes back
    // even if the popup is gone by then.
    engine::Tween::DelayedCall(nullptr, std::abs(CurEulrZ - PointEulrZ.x) / EulrSubSpeed, [self, events] {
        if (self) self->m_IsLose = false;
        if (events) events->SetEnabled(true);
    });
}

// Must run after Update has moved CurStrength. Power charges while the button is held and the
// engine is not yet running, and drains after release. The running state ends when strength drops
// to MinimumKnobValue or Power reaches zero, whichever comes first.
void MiniGameEngineStartPopup::HandlePower() {
    const float dt = engine::Time::deltaTime();
    const float s = CurStrength;
    engine::Haptics& haptics = engine::Haptics::Get();
    if (EnablePress) {
        if (!_carStarted && s > MinimumKnobValue) {
            _carStarted = true;
            _carStartedAt = engine::Time::time();
            haptics.PlayContinuous(s, s, MaximumPowerDuration, engine::HapticPreset::MediumImpact, true, -1);
            if (CarEngineAudioSource) CarEngineAudioSource->Play();
        } else if (!_carStarted) {
            // With the defaults strength passes 0.1 after about 0.1 seconds, so a first press
            // collects a charge of about 0.2.
            Power = std::clamp(Power + dt * ChargingSpeed, 0.0f, MaximumPowerDuration);
        }
    } else if (_carStarted) {
        if (s > MinimumKnobValue) {
            haptics.UpdateContinuous(s, s);
        } else {
            _carStarted = false;
            haptics.StopContinuous();
        }
        Power = std::clamp(Power - dt, 0.0f, MaximumPowerDuration);
        if (Power <= 0 && _carStarted) {
            _carStarted = false;
            haptics.StopContinuous();
        }
    }
    // Maps the strength above the threshold onto 0..1: 0.55 gives 0.45 / 0.9 = 0.5. CarSpeed eases
    // towards it, and capping the factor at 1 keeps a long frame from overshooting. At a CarSpeed
    // of 0.5 the pitch is 0.875.
    const float target = _carStarted ? (s - MinimumKnobValue) / (1 - MinimumKnobValue) : 0.0f;
    CarSpeed += (target - CarSpeed) * std::min(1.0f, dt * LerpSpeed);
    if (CarEngineAudioSource) {
        CarEngineAudioSource->volume = CarSpeed;
        CarEngineAudioSource->pitch = 0.5f + 0.75f * CarSpeed;
    }
}

// Ends the haptic here because HandlePower may not run again to do it, and unsubscribes before the
// base class closes the popup.
void MiniGameEngineStartPopup::ClosePopup() {
    if (engine::Runtime::HasCurrent()) engine::Haptics::Get().StopContinuous();
    _carStarted = false;
    Listen(false);
    JubPopupBase::ClosePopup();
}

engine::Routine MiniGameEngineStartPopup::ShowCheckEffect() {
    // Time for one direction of the sweep. Three items give 0.5 * 4 * 0.5 = 1 second each way, so
    // the full sweep lasts one check interval longer than the items need.
    const float t = CheckDuration * (static_cast<float>(CheckOpeTypes.size()) + 1) * 0.5f;
    // Shared, so the tween callback and the routine see the same flag.
    auto swept = std::make_shared<bool>(false);
    engine::Ref<MiniGameEngineStartPopup> self(this);
    auto needle = [self](float v) {
        if (!self) return;
        self->CurEulrZ = v;
        if (self->PointerTrans) self->PointerTrans->SetLocalEulerAngles({0, 0, v});
    };
    engine::Tween::Value(this, PointEulrZ.x, PointEulrZ.y, t, needle).OnComplete([this, t, needle, swept] {
        engine::Tween::Value(this, PointEulrZ.y, PointEulrZ.x, t, needle).OnComplete([swept] { *swept = true; });
    });
    const int count = static_cast<int>(CheckOpeTypes.size());
    // Waits for both the returned needle and the last warning, because slow frames can make the
    // list finish later than the sweep.
    while (!*swept || CurCheckIndex < count) {
        co_await engine::NextFrame();
        CheckTimer += engine::Time::deltaTime();
        if (CheckTimer > CheckDuration) {
            CheckTimer = 0;
            if (CurCheckIndex < count) SetIconByType(CheckOpeTypes[static_cast<size_t>(CurCheckIndex++)], -1);
        }
    }
    co_await engine::Seconds(0.25);
    // IsCheck still keeps Update from running after this.
    handleBackEvent = true;
    ClosePopup();
}

void MiniGameEngineStartPopup::RegisterTemplates() {
    // These paths are built with the same format and state names as in SetIconByType, so a change
    // to either must be made in both places.
    for (OpeType type : AllCheckTypes())
        for (int state = -1; state <= 1; ++state)
            GameSprites::Icon(engine::Format(IconPath, OpeTypeName(type), StateName(state)),
                              state < 0 ? GameSprites::Shape::Triangle : GameSprites::Shape::Disc,
                              state < 0 ? "#E0A030" : state == 0 ? "#8A9099" : "#3FBF5F", 56);
    engine::Resources::RegisterTemplate(ItemPrefabPath, [] {
        ui::Node item = ui::Panel("MiniGameEngineCheckItem").Size(80, 80);
        item.Add(ui::Image("Icon").Size(56, 56).RaycastTarget(false));
        return item.go();
    });
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("MiniGameEngineStartPopup", 640, 820);
        auto* popup = parts.root.go()->AddComponent<MiniGameEngineStartPopup>();
        popup->popupKey = "MiniGameEngineStartPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node dash = ui::Image("Dashboard").Size(460, 460).Pos(0, 120).Color("#1E2228").RaycastTarget(false);
        // The pivot at the bottom centre makes the needle turn about its foot when its z angle is
        // set.
        ui::Node pointer = ui::Image("Pointer").Size(12, 190).Pivot({0.5f, 0.0f}).Color("#E84A3A").RaycastTarget(false);
        dash.Add(ui::Panel("PointerRoot").Size(1, 1).Add(pointer));
        ui::Node checks = ui::Row("CheckItemRoot").Size(560, 90).Pos(0, -170).Spacing(6);
        // OnUiBtnPress compares against this name, so the button must be built with StartBtnName.
        ui::Node button = FrameUi::LabelledButton(StartBtnName, "txt_btn_BtnEngineStart").Size(300, 110).Pos(0, -320);
        ui::Node hand = ui::Image("HandTip", OperationTemplates::HandTipSprite).Size(80, 80).Pos(90, -360).RaycastTarget(false);
        parts.content.Add(dash).Add(checks).Add(button).Add(hand);
        popup->DashboardTrans = dash.go()->transform();
        popup->PointerTrans = pointer.go()->transform();
        popup->CheckItemRoot = checks.go()->transform();
        popup->EngineBtn = button.go();
        popup->HandTip = hand.go();
        auto* audio = parts.root.go()->AddComponent<engine::AudioSource>();
        // HandlePower starts the sound once strength passes the threshold; looping carries it
        // through a long hold.
        audio->playOnAwake = false;
        audio->loop = true;
        audio->SetClip(engine::Resources::Load<engine::AudioClip>(kEngineSound));
        popup->CarEngineAudioSource = audio;
        return parts.root.go();
    });
}
