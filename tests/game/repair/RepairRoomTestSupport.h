#pragma once
// The game booted on an Android profile and played to the lot, then a repair visit entered the way the
// front end's `dev repair` enters one: a new car of a type with chosen operations, numbered as a
// purchase, owned and saved, taken into the room in repair mode.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/TutorialDone.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/market/GameSelectCarManager.h"
#include "game/progression/GameDialogPopup.h"
#include "game/repair/GameRepairListItem.h"
#include "game/repair/GameRepairListPanel.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"
#include "tests/game/operations/BodyToolTestSupport.h"
#include "tests/game/ChineseDevice.h"

namespace repair_test {

inline engine::RuntimeOptions Android() {
    engine::RuntimeOptions o;
    o.device.platform = engine::Platform::Android;
    return o;
}

inline bool SceneLoaded(SceneId id) {
    auto* s = engine::Runtime::Current().scenes().GetSceneByBuildIndex(static_cast<int>(id));
    return s && s->isLoaded();
}

class RepairApp {
public:
    explicit RepairApp(engine::RuntimeOptions options = test_language::Chinese(Android()))
        : h_(options,
             [](engine::Runtime& rt) {
                 test_player::TutorialDone();
                 GameScenes::Boot(rt);
             }),
          ui_(h_) {}

    engine::testing::Harness& h() { return h_; }
    engine::testing::UiDriver& ui() { return ui_; }

    // From a cold start to the first scene, past the start button.
    bool PlayToLot() {
        if (!h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0)) {
            ADD_FAILURE() << "no start button: " << ui_.last();
            return false;
        }
        if (!ui_.Tap(GameLoadingPopup::StartBtn)) {
            ADD_FAILURE() << ui_.last();
            return false;
        }
        return h_.StepUntil([] { return !GameManager::InLoading; }, 10.0);
    }

    std::shared_ptr<CarData> NewCar(const std::string& type, const std::vector<OpeType>& opes) {
        auto car = std::make_shared<CarData>();
        car->Type = type;
        car->Init(true);
        car->AllOpeList.clear();
        for (OpeType t : opes) {
            auto ope = std::make_shared<OpeData>();
            ope->Type = t;
            car->AllOpeList.push_back(ope);
        }
        car->RandomOpePos();
        GameSelectCarManager::SetAllCarSales(GameSelectCarManager::AllCarSales() + 1);
        car->BuyCarNum = GameSelectCarManager::AllCarSales();
        GameData::Instance().BuyCar(car);
        return car;
    }

    // Enters the room with the car and waits until the tool of its first operation to play is up (or the
    // end of the repair has begun).
    bool Enter(const std::shared_ptr<CarData>& car) {
        EnterOnly(car);
        return WaitForTool();
    }
    // Enters without waiting for a stand-in's button (the real tools have their own first step).
    void EnterOnly(const std::shared_ptr<CarData>& car) {
        GameData::CurCar = car;
        GameRepairRoomManager::CurSceneType = 0;
        GameManager::EnterScene(SceneId::Repair);
    }
    // The tutorial's narrator may speak first: tapped on as a player would.
    bool WaitForTool(double seconds = 20.0) {
        for (int lines = 0; lines < 4; ++lines) {
            const bool ready = h_.StepUntil(
                [this] {
                    auto* room = GameRepairRoomManager::Instance.Get();
                    return (room && (std::string(room->Phase()) == "finish" || ui_tappable())) || NarratorWaits();
                },
                seconds);
            if (!ready) return false;
            if (!NarratorWaits()) return true;
            ui_.Tap(GameDialogPopup::BgBtn);
            h_.Advance(0.5);
        }
        return false;
    }
    bool NarratorWaits() const {
        return engine::FindObjectOfType<GameDialogPopup>() && ui_.IsTappable(GameDialogPopup::BgBtn);
    }
    static bool ui_tappable() {
        // The tool once its entry has played out.
        auto* room = GameRepairRoomManager::Instance.Get();
        ComOpeBase* tool = room ? room->CurOpeBase.Get() : nullptr;
        return tool && tool->CurStep == 0;
    }

    // Ends the running tool as a player: the stand-in's button, or the body tool played through.
    bool FinishTool() {
        if (!WaitForTool()) return false;
        h_.StepUntil([] {
            auto* r = GameRepairRoomManager::Instance.Get();
            return r && r->CurOpeBase;
        }, 5.0);
        auto* room = GameRepairRoomManager::Instance.Get();
        return room && room->CurOpeBase && body_test::PlayBodyTool(h_, ui_);
    }

    // The car record as stored on disk.
    std::string SavedRecord() const {
        return engine::Files::ReadText(engine::Resources::DataPath() + "/carrecf.rec").value_or("");
    }
    static GameRepairListItem* Item(OpeType t) {
        return GameRepairListPanel::Instance ? GameRepairListPanel::Instance->Item(t) : nullptr;
    }

private:
    engine::testing::Harness h_;
    engine::testing::UiDriver ui_;
};

}  // namespace repair_test
