/*
 * Accrues earnings for the show ports and displays their sum. Start claims the shared Ticking
 * reference if it is free, and Update does its work only in the instance that holds it. Timers and
 * accumulated earnings live in the ports: Accrue changes them and TotalEarnings adds them up.
 * UpdateEarningState refreshes the display after a payment or when UpdateRefitEaringStateAc is
 * raised. The timers are flushed on pause, quit and destruction.
 */
#include "game/showroom/GameRefitEarningsControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubKeys.h"
#include "game/showroom/GameCarsPortManager.h"
#include "game/state/CarData.h"

engine::Event<> GameRefitEarningsControl::UpdateRefitEaringStateAc;
engine::Ref<GameRefitEarningsControl> GameRefitEarningsControl::Ticking;

namespace {
// Clears both statics on a reset, so that no old handler remains and the ticker's place is free
// again.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameRefitEarningsControl::UpdateRefitEaringStateAc.Clear();
        GameRefitEarningsControl::Ticking.Reset();
    });
    return true;
}();
}  // namespace

void GameRefitEarningsControl::Start() {
    if (!Ticking) Ticking.Reset(this);
    // Done even by an instance that does not accrue, so its display follows the total too.
    UpdateRefitEaringStateAc.Add(this, &GameRefitEarningsControl::UpdateEarningState);
    subscribed_ = true;
    UpdateEarningState();
}

void GameRefitEarningsControl::OnApplicationPause(bool paused) {
    if (paused) CarRefitPort::FlushEarningTimers();
}

void GameRefitEarningsControl::OnApplicationQuit() {
    CarRefitPort::FlushEarningTimers();
}

void GameRefitEarningsControl::OnDestroy() {
    CarRefitPort::FlushEarningTimers();
    if (subscribed_) UpdateRefitEaringStateAc.Remove(this, &GameRefitEarningsControl::UpdateEarningState);
    subscribed_ = false;
    // Gives up the place only if this instance holds it; destroying a second ticker must not stop
    // the first.
    if (Ticking.Identity() == this) Ticking.Reset();
}

void GameRefitEarningsControl::Update() {
    if (Ticking.Get() != this) return;
    const float dt = engine::Time::deltaTime();
    bool paid = false;
    const int count = static_cast<int>(GameCarsPortManager::AllCarRefitPortDic().size());
    // Accrue stands on the left so that it runs for every port. With paid first, the || would skip
    // the ports after the first payment.
    for (int k = 0; k < count; ++k) paid = Accrue(k, dt) || paid;
    if (paid) UpdateEarningState();
}

// Ports in a state other than 1 do not even advance. A full period sets the timer to 0 before the
// car is looked at, so a car that is not refitted uses up the period without pay. Time beyond the
// period is not carried over.
bool GameRefitEarningsControl::Accrue(int index, float dt) {
    const auto& port = GameCarsPortManager::AllCarRefitPortDic()[index];
    if (port->State() != 1) return false;
    const float timer = port->AdvanceEarningTimer(dt);
    if (timer < CarRefitPort::EarningPeriod) return false;
    port->SetEarningTimer(0.0f);
    const auto car = port->Car();
    if (!car || !car->IsRefit) return false;
    port->SetEarningsPrice(port->EarningsPrice() + CarRefitPort::CarEarnings(*car));
    return true;
}

float GameRefitEarningsControl::TotalEarnings() {
    float total = 0;
    auto& ports = GameCarsPortManager::AllCarRefitPortDic();
    for (int k = 0; k < static_cast<int>(ports.size()); ++k) total += ports[k]->EarningsPrice();
    return total;
}

void GameRefitEarningsControl::UpdateEarningState() {
    const float total = TotalEarnings();
    engine::Text* text = EarningText.Get();
    if (!text) return;
    engine::GameObject* display = text->transform()->parent() ? text->transform()->parent()->gameObject() : nullptr;
    // With no earnings the whole display is hidden and the text keeps its old value.
    if (total <= 0) {
        if (display) display->SetActive(false);
        return;
    }
    text->SetText(JubKeys::GetStringStr(total));
    if (!display) return;
    display->SetActive(true);
    // Two pulses at once would pull the scale in different directions, so the running one is
    // stopped first. The new one still ends at scale 1, wherever the old one left off.
    if (AnimCoroutine) engine::StopRoutine(AnimCoroutine);
    AnimCoroutine = engine::StartRoutine(this, Pulse());
}

// Two beats, each growing to 1.5 and shrinking back to 1: four steps of 0.17 seconds, 0.68 in all.
// Each wait matches the tween's length, so one tween has run its time before the next begins.
engine::Routine GameRefitEarningsControl::Pulse() {
    engine::Transform* display = EarningText ? EarningText->transform()->parent() : nullptr;
    for (int i = 0; i < 2 && display; ++i) {
        engine::Tween::Scale(display, 1.5f, PulseTime);
        co_await engine::Seconds(PulseTime);
        engine::Tween::Scale(display, 1.0f, PulseTime);
        co_await engine::Seconds(PulseTime);
    }
}

engine::ui::Node GameRefitEarningsControl::Build() {
    namespace ui = engine::ui;
    ui::Node text = ui::Text("EarningText", "0", 28).Size(160, 50).Pos(20, 0);
    ui::Node display = ui::Image("RefitEarnings")
                           .Size(220, 56)
                           .Pos(-240, 570)
                           .Color(engine::Color{0.1f, 0.3f, 0.1f, 0.7f})
                           .RaycastTarget(false)
                           .Add(ui::Text("EarningTitle", GameLocalization::Get("txt_showroom_earning_title"), 22).Size(60, 50).Pos(-75, 0))
                           .Add(text)
                           .Active(false);
    // The ticker sits on an always-active parent, so hiding the total never stops the accrual.
    ui::Node holder = ui::Panel("GameRefitEarningsControl").Stretch().Add(display);
    holder.With<GameRefitEarningsControl>(
        [&](GameRefitEarningsControl& c) { c.EarningText.Reset(text.Get<engine::Text>()); });
    return holder;
}
