#pragma once
// The body tools in the repair room: a visit entered from the lot with a car of chosen operations, and
// fingers through the engine's touch input.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameScenes.h"
#include "game/frame/SceneId.h"
#include "game/market/GameSelectCarManager.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/operations/ComOpeBase.h"
#include "game/operations/ComOpeBaseBubble.h"
#include "game/operations/ComOpeBaseRust.h"
#include "game/operations/ComOpeBaseScratch.h"
#include "game/operations/ComOpeBaseSheetMatel.h"
#include "game/operations/ComOpeBaseWater.h"
#include "game/operations/ComPaintHandler.h"
#include "game/operations/OpePaintSweep.h"
#include "game/repair/CarModelKit.h"
#include "game/repair/CarTemplates.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace body_test {

struct Ope {
    OpeType type;
    bool finished = false;
    std::vector<int> pos = {0};
};

inline engine::RuntimeOptions Android() {
    engine::RuntimeOptions o;
    o.device.platform = engine::Platform::Android;
    return o;
}

// Plays the running body tool to its end as a player would: the painting tools swept whole (and their
// finish button tapped when the sweep leaves it showing), each dent pulled down for a second.
inline bool PlayBodyTool(engine::testing::Harness& h, engine::testing::UiDriver& ui) {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    ComOpeBase* tool = room ? room->CurOpeBase.Get() : nullptr;
    if (auto* paint = dynamic_cast<ComOpePaintBase*>(tool)) {
        engine::Ref<ComOpePaintBase> ref(paint);
        OpePaintSweep::Run(*paint, 1.0f, [&h](int n) { h.Step(n); });
        if (ref && ref->Working() && ref->FinishShown()) {
            h.Advance(0.4);
            ui.Tap(ComOpePaintBase::FinishBtnName);
        }
        return !ref || !ref->Working();
    }
    if (auto* dent = dynamic_cast<ComOpeBaseSheetMatel*>(tool)) {
        engine::Ref<ComOpeBaseSheetMatel> ref(dent);
        for (int i = 0; i < 4 && ref && ref->CurStep <= 0; ++i) {
            if (!h.StepUntil([&] { return !ref || ref->CurStep == 0; }, 5.0)) return false;
            if (!ref) break;
            const glm::vec2 at = ref->PullerScreenPoint();
            ui.Drag(at, at - glm::vec2(0, 300), 1.2f);
            h.StepUntil([&] { return !ref || ref->CurStep != 1; }, 1.0);
            if (ref && ref->CurMetalIndex >= ref->DentCount()) break;
        }
        return true;
    }
    return false;
}

// The game booted to the lot, then a visit of a car with chosen operations entered as `dev repair` does.
class BodyRoom {
public:
    static constexpr const char* CarType = "1001000";

    BodyRoom() : h_(Android(), [](engine::Runtime& rt) { GameScenes::Boot(rt); }), ui_(h_) {
        EXPECT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        EXPECT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        EXPECT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
        JubEvents::OpeToolFinishedAc.Add(this, [this](std::shared_ptr<CarData>, std::shared_ptr<OpeData>) {
            ++finishedEvents;
        });
        JubEvents::SwitchNextOpeAc.Add(this, [this] { ++switchEvents; });
    }
    ~BodyRoom() {
        JubEvents::OpeToolFinishedAc.Remove(this);
        JubEvents::SwitchNextOpeAc.Remove(this);
    }

    engine::testing::Harness& h() { return h_; }
    engine::testing::UiDriver& ui() { return ui_; }

    // Enters the room with a new car of the type and operations; the model is built when this returns.
    GameCarHandler* Car(const std::vector<Ope>& opes, const std::string& type = CarType) {
        car = std::make_shared<CarData>();
        car->Type = type;
        car->Init(true);
        car->AllOpeList.clear();
        for (const Ope& o : opes) {
            auto d = std::make_shared<OpeData>();
            d->Type = o.type;
            d->IsFinished = o.finished;
            d->PosList = o.pos;
            car->AllOpeList.push_back(d);
        }
        GameSelectCarManager::SetAllCarSales(GameSelectCarManager::AllCarSales() + 1);
        car->BuyCarNum = GameSelectCarManager::AllCarSales();
        GameData::Instance().BuyCar(car);
        GameData::CurCar = car;
        GameRepairRoomManager::CurSceneType = 0;
        GameManager::EnterScene(SceneId::Repair);
        EXPECT_TRUE(h_.StepUntil(
            [] {
                auto* r = GameRepairRoomManager::Instance.Get();
                return r && r->CurOpeBase;
            },
            30.0));
        room = GameRepairRoomManager::Instance.Get();
        handler = room ? room->CarHandler_Repair.Get() : nullptr;
        return handler;
    }

    // The running tool, once its entry has played out (or at once).
    template <class T>
    T* Tool(bool waitEntry = true) {
        T* typed = nullptr;
        EXPECT_TRUE(h_.StepUntil(
            [&] {
                typed = room ? dynamic_cast<T*>(room->CurOpeBase.Get()) : nullptr;
                return typed && (!waitEntry || typed->CurStep == 0);
            },
            10.0));
        return typed;
    }

    std::string LogText() {
        std::string out;
        for (const auto& l : h_.log().Lines()) out += l.text + "\n";
        return out;
    }
    std::string Sweep(ComOpePaintBase* tool, float share) {
        return OpePaintSweep::Run(*tool, share, [this](int n) { h_.Step(n); });
    }
    void Press(glm::vec2 p) { engine::Input::Press(0, p), h_.Step(); }
    void Move(glm::vec2 p, int frames = 1) { engine::Input::Move(0, p), h_.Step(frames); }
    void Release(glm::vec2 p) { engine::Input::Release(0, p), h_.Step(); }

    engine::testing::Harness h_;
    engine::testing::UiDriver ui_;
    GameRepairRoomManager* room = nullptr;
    std::shared_ptr<CarData> car;
    GameCarHandler* handler = nullptr;
    int finishedEvents = 0;
    int switchEvents = 0;
};

// Texels of `tex` equal to those of `want` (same size), as a share.
inline float SameShare(const engine::Texture2D& tex, const engine::Texture2D& want) {
    const auto a = tex.GetPixels32();
    const auto b = want.GetPixels32();
    if (a.size() != b.size() || a.empty()) return 0.0f;
    size_t same = 0;
    for (size_t i = 0; i < a.size(); ++i) same += a[i] == b[i];
    return static_cast<float>(same) / static_cast<float>(a.size());
}

}  // namespace body_test
