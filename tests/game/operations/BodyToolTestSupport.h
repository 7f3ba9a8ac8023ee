#pragma once
// A repair room reduced to what the body tools use: the main UI's camera, event system and shared touch
// surface, the room's camera rig and reference poses over a floor, and a car model built from a record.
// Tools are created and started by the room's protocol; fingers go through the engine's touch input.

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

class BodyRoom {
public:
    static constexpr const char* CarType = "1001000";

    BodyRoom() {
        GameData::Instance().InitGame();
        CarTemplates::Register();
        for (auto* r : {&ComOpeBaseBubble::RegisterTemplate, &ComOpeBaseWater::RegisterTemplate,
                        &ComOpeBaseRust::RegisterTemplate, &ComOpeBaseScratch::RegisterTemplate,
                        &ComOpeBaseSheetMatel::RegisterTemplate})
            r();
        namespace ui = engine::ui;
        engine::Camera* uiCam = ui::UiCamera("UiCamera");
        ui::EventSystem();
        manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false);
        ui::Node root = ui::Canvas("UiRoot", uiCam, 0);
        root.With<JubDialogManager>([&](JubDialogManager& d) {
            d.UiCamera.Reset(uiCam);
            d.uiParent.Reset(root.rect());
        });
        ui::Node surface =
            ui::Image("OperationControl").Stretch().Color(engine::Color::clear()).With<GameOperationControl>();
        root.Add(surface);
        manager->OperationControl.Reset(surface.Get<GameOperationControl>());

        auto* node = engine::GameObject::Create("RepairRoom");
        room = node->AddComponent<GameRepairRoomManager>();
        auto* camera = engine::GameObject::Create("MainCamera", node->transform());
        camera->SetTag(engine::Camera::kMainCameraTag);
        room->MainCam = camera->AddComponent<engine::Camera>();
        auto* yaw = CarModelKit::Node("CamRotateY", node, {0.0f, 0.6f, 0.0f});
        room->CamRotateY = yaw->transform();
        room->CamRotateX = CarModelKit::Node("CamRotateX", yaw)->transform();
        const glm::vec3 eyes[] = {{4.6f, 2.4f, -5.6f}, {-4.2f, 2.6f, -0.6f}, {4.2f, 2.6f, -0.6f}, {4.4f, 1.4f, -1.8f}};
        for (const glm::vec3& eye : eyes) {
            auto* pose = CarModelKit::Node("StartCam", node, eye);
            pose->transform()->LookAt({0.0f, 0.6f, 0.0f});
            pose->AddComponent<engine::Camera>()->SetEnabled(false);
            room->StartCamList.emplace_back(pose->transform());
        }
        camera->transform()->SetLocalPosition(eyes[0]);
        camera->transform()->SetLocalRotation(room->StartCamList[0]->localRotation());
        auto* floor = CarModelKit::MeshNode("Floor", node, engine::Primitives::Quad(40.0f, 40.0f),
                                            CarModelKit::Solid({128, 132, 136}), {0, -0.002f, 0}, {90, 0, 0});
        floor->AddComponent<engine::BoxCollider>()->size = {40.0f, 40.0f, 0.0f};
        carRoot = CarModelKit::Node("CarRoot_Repair", node)->transform();
        GameRepairRoomManager::FinishedOpes.clear();
        JubEvents::OpeToolFinishedAc.Add(this, [this](std::shared_ptr<CarData>, std::shared_ptr<OpeData> o) {
            ++finishedEvents;
            GameRepairRoomManager::FinishedOpes.push_back(o->Type);
            o->IsFinished = true;
        });
        JubEvents::SwitchNextOpeAc.Add(this, [this] { ++switchEvents; });
    }
    ~BodyRoom() {
        JubEvents::OpeToolFinishedAc.Remove(this);
        JubEvents::SwitchNextOpeAc.Remove(this);
    }

    engine::testing::Harness& h() { return h_; }

    // A car of the test type with the operations, built into its model under the room.
    GameCarHandler* Car(const std::vector<Ope>& opes, const std::string& type = CarType) {
        car = std::make_shared<CarData>();
        car->Type = type;
        car->BuyCarNum = 3;
        car->Init(false);
        car->AllOpeList.clear();
        for (const Ope& o : opes) {
            auto d = std::make_shared<OpeData>();
            d->Type = o.type;
            d->IsFinished = o.finished;
            d->PosList = o.pos;
            car->AllOpeList.push_back(d);
        }
        GameData::CurCar = car;
        GameUsedCarItem* item = GameUsedCarItem::Create(carRoot.Get(), car, false, 0);
        handler = item->GetComponentInChildren<GameCarHandler>();
        EXPECT_TRUE(h_.StepUntil([this] { return handler->Inited(); }, 5.0));
        manager->CurCarHandler = handler;
        room->CurOpeList = car->AllOpeList;
        return handler;
    }

    // The tool of operation `index`, shown and started as the room does; the entry played out.
    template <class T>
    T* Start(int index, bool waitEntry = true) {
        room->CurOpeIndex = index;
        ComOpeBase* tool =
            ComOpeBase::Create(car, room->CurOpeList[static_cast<size_t>(index)], room->MainCam->transform());
        room->CurOpeBase = tool;
        h_.Advance(0.1);
        tool->ShowTool();
        tool->ProcessStart();
        auto* typed = dynamic_cast<T*>(tool);
        EXPECT_NE(typed, nullptr);
        if (waitEntry && typed) {
            EXPECT_TRUE(h_.StepUntil([typed] { return typed->CurStep == 0; }, 5.0));
        }
        return typed;
    }

    std::string Sweep(ComOpePaintBase* tool, float share) {
        return OpePaintSweep::Run(*tool, share, [this](int n) { h_.Step(n); });
    }
    void Press(glm::vec2 p) { engine::Input::Press(0, p), h_.Step(); }
    void Move(glm::vec2 p, int frames = 1) { engine::Input::Move(0, p), h_.Step(frames); }
    void Release(glm::vec2 p) { engine::Input::Release(0, p), h_.Step(); }

    engine::testing::Harness h_;
    GameManager* manager = nullptr;
    GameRepairRoomManager* room = nullptr;
    engine::Ref<engine::Transform> carRoot;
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
