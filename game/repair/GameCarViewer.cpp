/*
 * Builds a one-car display scene with a camera, a floor and a car item, either through Open or
 * directly through Show. Open checks that the type has a model, leaves type and look in NextType
 * and NextLook, and loads the scene, whose builder takes no arguments and reads them from there.
 * Show makes a damaged car with WornCar. The repaired look starts from the same damage, and Update
 * finishes it once the handler is ready.
 */
#include "game/repair/GameCarViewer.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "game/repair/CarModelKit.h"
#include "game/repair/CarTemplates.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

std::string GameCarViewer::NextType = GameCarViewer::DefaultType;
GameCarViewer::Look GameCarViewer::NextLook = GameCarViewer::Look::Worn;

namespace {

// The initialiser runs at program start to register the reset, which puts both statics back to
// their first values.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameCarViewer::NextType = GameCarViewer::DefaultType;
        GameCarViewer::NextLook = GameCarViewer::Look::Worn;
    });
    return true;
}();

struct Damage {
    OpeType type;
    int index;
};
// Water's dirt variant 2, rust and scratches of variant 3 at spot 0, dent 0, the bumper, wheel 1.
constexpr Damage kDamage[] = {{OpeType::Bubble, 1},     {OpeType::Water, 2},      {OpeType::Rust, 3},
                              {OpeType::Scratch, 3},    {OpeType::SheetMetal, 3}, {OpeType::ChangeBumper, 1},
                              {OpeType::ChangeWheel, 0}};

constexpr const char* kViewerPaint = "30004";

// One filled sheet stands for all three: if AllCarConfigurationDic holds anything, the colour and
// refit sheets count as loaded too.
void EnsureSheets() {
    GameData& data = GameData::Instance();
    if (!data.AllCarConfigurationDic.empty()) return;
    data.InitCarConfigurationGLD();
    data.InitColorGld();
    data.InitRefitGld();
}

}  // namespace

// The match is exact, so "Worn" fails; on false `look` keeps its value.
bool GameCarViewer::ParseLook(const std::string& word, Look& look) {
    static const std::pair<const char*, Look> kWords[] = {
        {"worn", Look::Worn}, {"washed", Look::Washed}, {"repaired", Look::Repaired}};
    for (const auto& [w, l] : kWords)
        if (word == w) {
            look = l;
            return true;
        }
    return false;
}

// The paint is copied, so the car gets its own PartData instead of sharing the sheet's. If the
// sheet lacks that paint, the car keeps what Init gave it.
std::shared_ptr<CarData> GameCarViewer::WornCar(const std::string& type, bool washed) {
    EnsureSheets();
    auto car = std::make_shared<CarData>();
    car->Type = type;
    car->Init(false);
    // A blue paint shows dirt, rust and scratches better than the white most types start with.
    if (const auto blue = GameData::Instance().PartDataAllDic.get(kViewerPaint))
        car->CurPartDic.set(std::to_string(blue->Group), std::make_shared<PartData>(*blue));
    for (const Damage& d : kDamage) {
        auto ope = std::make_shared<OpeData>();
        ope->Type = d.type;
        ope->Index = d.index;
        // A washed car has Bubble and Water finished; the other five operations stay open.
        ope->IsFinished = washed && (d.type == OpeType::Bubble || d.type == OpeType::Water);
        if (d.type == OpeType::Rust || d.type == OpeType::Scratch || d.type == OpeType::SheetMetal)
            ope->PosList = {0};
        car->AllOpeList.push_back(ope);
    }
    return car;
}

GameCarViewer* GameCarViewer::Show(const std::string& type, Look look) {
    CarTemplates::Register();
    engine::GameObject* root = engine::GameObject::Create(SceneName);
    auto* viewer = root->AddComponent<GameCarViewer>();
    viewer->CarType = type;
    viewer->CarLook = look;

    // A three-quarter view from the front right; the car faces +X of its template.
    engine::GameObject* eye = CarModelKit::Node("ViewCamera", root, {6.3f, 3.9f, -6.7f});
    eye->transform()->LookAt({0.0f, 0.55f, 0.0f});
    eye->SetTag(engine::Camera::kMainCameraTag);
    auto* cam = eye->AddComponent<engine::Camera>();
    cam->fieldOfView = 60.0f;
    cam->depth = 50.0f;
    cam->backgroundColor = engine::Color(0.55f, 0.6f, 0.66f, 1.0f);
    viewer->ViewCamera = cam;
    CarModelKit::MeshNode("Floor", root, engine::Primitives::Quad(30.0f, 30.0f),
                          CarModelKit::Solid({150, 152, 150}), {0, -0.002f, 0}, {90, 0, 0});

    // Repaired also gets unfinished damage here, since only Washed changes the car's data.
    viewer->Car = WornCar(type, look == Look::Washed);
    GameUsedCarItem* item = GameUsedCarItem::Create(root->transform(), viewer->Car, false, 64);
    // Without an item the viewer is still returned, with Handler empty, and Update then does
    // nothing.
    if (item) {
        viewer->Handler = item->GetComponentInChildren<GameCarHandler>();
        if (viewer->Handler) viewer->Handler->InitEngine();
    }
    return viewer;
}

// Polls until the handler is ready; m_Finished makes ForceFinishedAll run a single time.
void GameCarViewer::Update() {
    if (CarLook != Look::Repaired || m_Finished || !Handler || !Handler->Inited()) return;
    Handler->ForceFinishedAll();
    m_Finished = true;
}

// The builder reads the statics when the scene loads, so one registration serves every type and
// look.
void GameCarViewer::RegisterScene() {
    if (engine::SceneManager::IsRegistered(SceneIndex)) return;
    engine::SceneManager::Register(SceneIndex, SceneName, [] { Show(NextType, NextLook); });
}

// A type without a model returns before the statics or the scene change, so a failed call leaves
// the current view as it is.
bool GameCarViewer::Open(const std::string& type, Look look, std::string& error) {
    CarTemplates::Register();
    if (!engine::Resources::IsRegistered(engine::Format(GameCarHandler::CarPrefabPath, type))) {
        error = "no car model for type " + type;
        return false;
    }
    RegisterScene();
    NextType = type;
    NextLook = look;
    engine::Runtime::Current().scenes().LoadScene(SceneIndex);
    return true;
}
