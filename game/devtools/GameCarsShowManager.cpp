/*
 * Builds the demo scene and fills it with cars over several frames. RegisterScene supplies the
 * builder that creates the camera, the manager and its buttons; Awake then claims Instance, and
 * Start launches the StartGame routine. That routine makes the car records first and then loads
 * one model after another, holding GameManager::WaitSceneInit true until it finishes. Start turns
 * the shared touch surface off and OnDestroy turns it back on, so the two must stay paired.
 */
#include "game/devtools/GameCarsShowManager.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBuilder.h"
#include "game/devtools/JubDebugBtn.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/GameBuySceneManager.h"
#include "game/repair/CarTemplates.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

engine::Ref<GameCarsShowManager> GameCarsShowManager::Instance;

namespace {
// The comma expression gives the constant a value, so the reset hook is registered during static
// initialisation.
const bool kResetRegistered =
    (engine::RegisterStaticReset([] { GameCarsShowManager::Instance.Reset(); }), true);

// Below the main UI like the other gameplay scenes; the main UI slides away here.
constexpr int kSortingOrder = -10;
}  // namespace

// Without a GameManager the game was not started through the Init scene, so that scene is loaded
// instead. Instance then stays unset, which makes Start and OnDestroy do nothing for this
// component.
void GameCarsShowManager::Awake() {
    if (!GameManager::Instance) {
        engine::Runtime::Current().scenes().LoadSceneAsync(static_cast<int>(SceneId::Init),
                                                           engine::LoadSceneMode::Single);
        engine::Destroy(this);
        return;
    }
    Instance.Reset(this);
}

void GameCarsShowManager::Start() {
    if (Instance.Get() != this) return;
    // The scene's back button lies where the shared touch surface would catch it.
    GameManager::Instance->SetOperateEnable(false);
    engine::StartRoutine(this, StartGame());
}

void GameCarsShowManager::OnDestroy() {
    // Only the component that claimed Instance may clear it and re-enable touch. GameManager can
    // already be gone at this point, hence the second check.
    if (Instance.Identity() != this) return;
    Instance.Reset();
    if (GameManager::Instance) GameManager::Instance->SetOperateEnable(true);
}

void GameCarsShowManager::ClickChildBtn(const std::string& pName) {
    if (pName == "BackBtn") GameManager::EnterScene(SceneId::CarsSell);
}

std::shared_ptr<CarData> GameCarsShowManager::MakeDemoCar(const std::string& pType) {
    GameData& data = GameData::Instance();
    auto car = std::make_shared<CarData>();
    // Type is set before Init, and the refit parts are put in after it, so they replace what Init
    // left in their groups.
    car->Type = pType;
    car->Init(false);
    car->CarStar = GameBuySceneManager::GetRandomCarStar(engine::Random::Range(1, 5));
    car->BuyPrice = DemoBuyPrice;
    for (const PartRange& range : PartRanges) {
        // The end is exclusive: the first range draws 10007 to 10012.
        const std::string id = std::to_string(engine::Random::Range(range.first, range.end));
        auto part = data.PartDataAllDic.get(id);
        // An id the part table lacks leaves the group's factory part.
        if (part) car->CurPartDic.set(std::to_string(part->Group), part);
    }
    return car;
}

engine::Routine GameCarsShowManager::StartGame() {
    GameManager::WaitSceneInit = true;
    const auto stage = GameData::Instance().AllCurGLDOder.get(1);
    // Without a first stage the type is empty and no cars are made. The loop below then does
    // nothing, but the routine still runs on to clear WaitSceneInit.
    const std::string type = stage ? stage->CarTypeID : std::string();
    if (!stage) engine::LogError("GameCarsShowManager -> StartGame: 没有第一关的配置");
    Cars.clear();
    if (stage)
        for (int i = 0; i < CarCount; ++i) Cars.push_back(MakeDemoCar(type));
    if (JubEvents::MoveCanvasAc.HasHandlers()) JubEvents::MoveCanvasAc.Raise(JubKeys::AllCanvas, false, 0);
    co_await engine::NextFrame();

    for (size_t i = 0; i < Cars.size(); ++i) {
        auto prefab =
            engine::Resources::Load<engine::Template>(engine::Format(GameCarHandler::CarPrefabPath, type));
        engine::GameObject* model = prefab ? engine::Instantiate(prefab, transform()) : nullptr;
        GameCarHandler* handler = model ? model->GetComponentInChildren<GameCarHandler>(true) : nullptr;
        if (!handler) {
            engine::LogError(GameCarHandler::MissingModelLog +
                             engine::Format(GameCarHandler::CarPrefabPath, type));
            // Both cars share one type, so the next would lack the same model. Leaving the loop,
            // rather than the routine, still reaches the line that clears WaitSceneInit.
            break;
        }
        // The model can be destroyed while the routine waits between frames, so the handler is
        // held by a checked reference and tested again after each wait.
        engine::Ref<GameCarHandler> ref(handler);
        Handlers.push_back(ref);
        handler->InitCar(Cars[i], false, 64);
        while (ref && !ref->Inited()) co_await engine::NextFrame();
        // Spaces the cars 4 units apart along z around the centre: index 0 lands at -2 and index 1
        // at 2.
        if (ref)
            ref->transform()->SetLocalPosition(glm::vec3(0.0f, 0.0f, 1.0f) *
                                               (4.0f * static_cast<float>(i) - 2.0f));
        co_await engine::NextFrame();
    }
    GameManager::WaitSceneInit = false;
}

void GameCarsShowManager::RegisterScene() {
    // Car templates are registered along with the scene because StartGame loads the car models as
    // templates.
    CarTemplates::Register();
    engine::SceneManager::Register(static_cast<int>(SceneId::CarsShow), SceneName(SceneId::CarsShow), [] {
        namespace ui = engine::ui;
        auto* root = engine::GameObject::Create("GameCarsShowManager");
        auto* cars = engine::GameObject::Create("CarsRoot", root->transform());
        // The manager sits on CarsRoot, and StartGame parents the models to its transform, so they
        // end up under CarsRoot.
        auto* manager = cars->AddComponent<GameCarsShowManager>();
        auto* eye = engine::GameObject::Create("ShowCamera", root->transform());
        eye->transform()->SetLocalPosition({9.0f, 3.0f, 0.0f});
        // Looks along the x axis at the midpoint between the two cars, slightly above the ground,
        // so they appear side by side.
        eye->transform()->LookAt({0.0f, 0.6f, 0.0f});
        auto* cam = eye->AddComponent<engine::Camera>();
        cam->fieldOfView = 55.0f;
        cam->depth = 40.0f;
        cam->backgroundColor = engine::Color(0.18f, 0.2f, 0.26f, 1.0f);

        // Without a dialog manager the canvas gets a null camera.
        engine::Camera* uiCam =
            JubDialogManager::Instance ? JubDialogManager::Instance->UiCamera.Get() : nullptr;
        ui::Node canvas = ui::Canvas("CarsShowCanvas", uiCam, kSortingOrder);
        ui::Node back = FrameUi::LabelledButton("BackBtn", "txt_btn_debug_back")
                            .Size(220, 90)
                            .Anchor({0.0f, 1.0f})
                            .Pos(130, -80);
        back.Get<JubCommButtonView>()->WireClick(manager, [manager] { manager->ClickChildBtn("BackBtn"); });
        canvas.Add(back).Add(JubDebugBtn::Build("DemoDebugBtn").Anchor({1.0f, 1.0f}).Pos(-100, -80));
        manager->ShowUi = canvas.go();
    });
}
