// The tool base's part of the repair protocol: creation from the type's template, the touch and mute
// subscriptions of ProcessStart, and their release when the tool finishes or is destroyed.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventData.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubEvents.h"
#include "game/operations/ComOpeBase.h"
#include "game/state/CarData.h"

namespace {

// Counts what reaches the tool, so a test can tell whether a subscription is live by raising an
// event and seeing if a counter moves.
class TestTool : public ComOpeBase {
public:
    int setups = 0, presses = 0, drags = 0;
    void InitAssets() override {
        // The base setup still runs; the counter is added to it and does not replace it.
        ComOpeBase::InitAssets();
        ++setups;
    }
    void ProcessPress(bool, const engine::PointerEventData&) override { ++presses; }
    void ProcessDrag(int, const engine::PointerEventData&) override { ++drags; }
};

constexpr const char* kToolPath = "_OpeTool/Ope_Tool_Scratch";

// Member order matters here: the harness is built before any object is created and torn down last,
// after the destructor body has taken the template out of the static registry.
struct ToolScene {
    engine::testing::Harness app;
    GameOperationControl* control = nullptr;

    ToolScene() {
        // The function builds fresh objects on each call, so several tools can be created from one
        // registration, as the second test does.
        engine::Resources::RegisterTemplate(kToolPath, [] {
            auto* root = engine::GameObject::Create("Ope_Tool_Scratch");
            engine::GameObject::Create("Gun", root->transform());
            root->AddComponent<TestTool>();
            return root;
        });
        auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The manager is switched off before any step and serves just to hold OperationControl,
        // whose events the tests raise by hand.
        manager->SetEnabled(false);
        control = engine::GameObject::Create("Touch")->AddComponent<GameOperationControl>();
        manager->OperationControl = control;
    }
    ~ToolScene() { engine::Resources::Unregister(kToolPath); }
};

std::shared_ptr<OpeData> Ope(OpeType type) {
    auto o = std::make_shared<OpeData>();
    o->Type = type;
    return o;
}

TEST(ComOpeBaseTest, CreatesTheToolOfTheOperationTypeSetUpButNotListening) {
    ToolScene s;
    auto car = std::make_shared<CarData>();
    auto ope = Ope(OpeType::Scratch);
    auto* parent = engine::GameObject::Create("Camera");
    // The type name picks the template: Scratch leads to kToolPath and so to TestTool. The cast
    // gives null for any other class, which the next line stops on.
    auto* tool = dynamic_cast<TestTool*>(ComOpeBase::Create(car, ope, parent->transform()));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->transform()->parent(), parent->transform());
    EXPECT_EQ(tool->SelfCar, car);
    EXPECT_EQ(tool->SelfOpe, ope);
    EXPECT_EQ(tool->CurStep, 0);
    // One setup by now means InitAssets ran within Create, before ProcessStart was called.
    EXPECT_EQ(tool->setups, 1);
    EXPECT_EQ(tool->MoveRoot->name(), "Gun");
    ASSERT_TRUE(tool->LeanChild);
    EXPECT_EQ(tool->LeanChild->transform()->parent(), tool->transform());
    EXPECT_FALSE(tool->RegistOperate);
    s.control->OnPressEvent.Raise(true, engine::PointerEventData());
    EXPECT_EQ(tool->presses, 0);

    // The capture has to exist before the failing Create, or the logged path would be missed.
    engine::LogCapture log;
    // Decal has no tool.
    EXPECT_EQ(ComOpeBase::Create(car, Ope(OpeType::Decal), nullptr), nullptr);
    EXPECT_TRUE(log.Contains("_OpeTool/Ope_Tool_Decal"));
}

TEST(ComOpeBaseTest, ListensFromProcessStartUntilFinishedOrDestroyed) {
    ToolScene s;
    auto* tool = dynamic_cast<TestTool*>(
        ComOpeBase::Create(std::make_shared<CarData>(), Ope(OpeType::Scratch), nullptr));
    ASSERT_NE(tool, nullptr);
    tool->ProcessStart();
    EXPECT_TRUE(tool->RegistOperate);
    s.control->OnPressEvent.Raise(true, engine::PointerEventData());
    s.control->OnDragEvent.Raise(GameOperationControl::DragMove, engine::PointerEventData());
    EXPECT_EQ(tool->presses, 1);
    EXPECT_EQ(tool->drags, 1);
    // Music is raised first. After a Main mute the flag would already be true, and the check could
    // not tell the two layers apart.
    JubEvents::muteAudiEvent.Raise(SoundLayer::Music, true);
    EXPECT_FALSE(tool->SelfAudio->mute);
    JubEvents::muteAudiEvent.Raise(SoundLayer::Main, true);
    EXPECT_TRUE(tool->SelfAudio->mute);
    EXPECT_TRUE(tool->EffectAudio->mute);

    tool->ProcessFinished();
    s.control->OnPressEvent.Raise(false, engine::PointerEventData());
    EXPECT_EQ(tool->presses, 1);

    // A tool destroyed from outside while listening lets go of every event.
    const size_t press = s.control->OnPressEvent.Count(), drag = s.control->OnDragEvent.Count();
    // Baselines are compared instead of zero, so listeners that do not belong to the second tool
    // cannot upset the result.
    const size_t force = GameManager::ForceOpeFinishAc.Count(), mute = JubEvents::muteAudiEvent.Count();
    auto* second = ComOpeBase::Create(std::make_shared<CarData>(), Ope(OpeType::Scratch), nullptr);
    second->ProcessStart();
    // Shows that the tool did subscribe; without this, one that never listened would pass the
    // checks after its destruction.
    EXPECT_EQ(s.control->OnPressEvent.Count(), press + 1);
    engine::Destroy(second->gameObject());
    // The counts are read again only after a step, which gives the destruction a frame to take
    // effect.
    s.app.Step();
    EXPECT_EQ(s.control->OnPressEvent.Count(), press);
    EXPECT_EQ(s.control->OnDragEvent.Count(), drag);
    EXPECT_EQ(GameManager::ForceOpeFinishAc.Count(), force);
    EXPECT_EQ(JubEvents::muteAudiEvent.Count(), mute);
}

}  // namespace
