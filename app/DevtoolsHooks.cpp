// The developer tools in the terminal: the debug switch, the cheat panel's toggles, the crash countdown,
// the demo car show and the test scenes.
#include <string>
#include <vector>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/devtools/GameCarsShowManager.h"
#include "game/devtools/GameStartPopup.h"
#include "game/devtools/JubResetButton.h"
#include "game/devtools/TestPainters.h"
#include "game/devtools/TestSceneManager.h"
#include "game/devtools/TestScenes.h"
#include "game/devtools/TestShow.h"
#include "game/frame/GameManager.h"
#include "game/frame/GlobalSettingData.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/market/GameSelectCarManager.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

namespace brevalto::app {
namespace {

struct NamedScene {
    const char* name;
    SceneId scene;
};
// The names accepted by `dev scene`. The list is repeated by hand in EnterScene's usage line and
// in the help text below, so a new entry has to be added in all three places.
constexpr NamedScene kScenes[] = {
    {"carshow", SceneId::CarsShow},    {"lot", SceneId::CarsSell},        {"paint", TestScenes::PaintScene},
    {"brush", TestScenes::BrushScene}, {"emoji", TestScenes::EmojiScene}, {"marketlevel", MarketLevelScene},
};

// Adds its line while a cheat panel exists, and ties it to the panel's object through AddShown.
void DescribeCheatPanel(Screen& s) {
    auto* panel = engine::FindObjectOfType<GameStartPopup>();
    if (!panel) return;
    std::string line =
        "cheat panel: tutorial step " + std::to_string(GameData::CurFtueStep.Get()) + ", End tutorial ";
    // A panel without this toggle reads as "off".
    line += panel->FtueToggle && panel->FtueToggle->isOn() ? "on" : "off";
    // The operation toggles are listed only while their root is really visible, which also depends
    // on its parents being active.
    if (panel->DebugRoot && panel->DebugRoot->activeInHierarchy()) {
        std::string on;
        // Joins the names of the switched-on toggles with spaces and skips empty slots; when
        // nothing is on, the line says "none".
        for (size_t i = 0; i < panel->OpeToggles.size(); ++i)
            if (panel->OpeToggles[i] && panel->OpeToggles[i]->isOn())
                on += (on.empty() ? "" : " ") + panel->OpeToggles[i]->gameObject()->name();
        line += ", operations on: " + (on.empty() ? std::string("none") : on);
    }
    s.AddShown(line + "  (fill a field with `type NAME TEXT`)", panel->gameObject());
}

// The presence of a JubResetGuard object is the only sign used here; nothing checks the saved data
// itself.
void DescribeReset(Screen& s) {
    if (engine::FindObjectOfType<JubResetGuard>())
        s.lines.push_back("saved data wiped, buttons off: quit and start again for a first run");
}

void DescribeCarShow(Screen& s) {
    GameCarsShowManager* show = GameCarsShowManager::Instance.Get();
    if (!show) return;
    std::string line = "car show:";
    // Cars and Handlers are matched by index. Handlers may be shorter than Cars, so its own length
    // is checked first, and a car with no handler, or with one not yet initialised, is marked
    // "(setting up)".
    for (size_t i = 0; i < show->Cars.size(); ++i) {
        const CarData& car = *show->Cars[i];
        const bool ready = i < show->Handlers.size() && show->Handlers[i] && show->Handlers[i]->Inited();
        // A car without star data counts as 0 stars. One entry reads, for example, " TYPE 3 stars,
        // 5 parts (setting up);".
        line += " " + car.Type + " " + std::to_string(car.CarStar ? car.CarStar->Star : 0) + " stars, " +
                std::to_string(car.CurPartDic.size()) + " parts" + (ready ? "" : " (setting up)") + ";";
    }
    s.lines.push_back(line + " BackBtn returns to the lot");
}

// Where a thing of a test scene shows on screen, as `hold X Y SECONDS` wants it; adds it as a tap target.
std::string PlaceOf(Screen& s, engine::Camera* cam, const engine::GameObject* go) {
    // With no camera or no object the caller's sentence still gets a placeholder, and no tap
    // target is added.
    if (!cam || !go) return "?";
    const glm::vec3 p = cam->WorldToScreenPoint(go->transform()->position());
    // The target keeps the exact position while the text is rounded to whole pixels: 384.4, 683.2
    // prints as "384 683".
    s.targets.push_back({go->name(), {p.x, p.y}});
    return engine::Format("{0} at {1:F0} {2:F0}", go->name(), p.x, p.y);
}

// Each block looks for its own scene object and is skipped when that is absent, so the describer
// can run in any scene.
void DescribeTestScenes(Screen& s) {
    if (auto* manager = engine::FindObjectOfType<TestSceneManager>()) {
        // The last active tool in the list order gives the name; "none" stays if all four are
        // missing or inactive.
        std::string shown = "none";
        for (auto* tool : {manager->PaintTool_Bubble.Get(), manager->PaintTool_Water.Get(),
                           manager->PaintTool_Rust.Get(), manager->PaintTool_Scratch.Get()})
            if (tool && tool->activeSelf()) shown = tool->name();
        const engine::GameObject* car = manager->CarModel ? manager->CarModel->gameObject() : nullptr;
        s.lines.push_back("paint test: " + shown + " shown; hold " + PlaceOf(s, manager->MainCam.Get(), car) +
                          " to paint (BubbleBtn WaterBtn RustBtn ScratchBtn switch tools)");
    }
    if (auto* paint = engine::FindObjectOfType<TestPaint>()) {
        // No paint data yet counts as nothing done. The value is a fraction, so 0.25 is printed as
        // 25%.
        const float done = paint->CurPaintData ? paint->CurPaintData->GetFinishedPercent() : 0.0f;
        s.lines.push_back(engine::Format("brush test: hold {0} to clear it ({1:F0}% done)",
                                         PlaceOf(s, paint->MainCam.Get(), paint->gameObject()),
                                         done * 100.0f));
    }
    if (auto* fill = engine::FindObjectOfType<TestFillPain>())
        s.lines.push_back("brush test: hold " + PlaceOf(s, fill->MainCam.Get(), fill->Model.Get()) +
                          " to paint it; PaintBtn stamps the wall");
    if (auto* show = engine::FindObjectOfType<TestShow>())
        s.AddShown("emoji test: " + (show->inputEmoji ? show->inputEmoji->text() : std::string()),
                   GameObjectOf(show->inputEmoji));
}

bool DebugSwitch(Session& s, const std::vector<std::string>& a, std::string& error) {
    auto* settings = JubFramework::GlobalSettingData::Instance();
    // Both failures share one branch. Missing settings take precedence in the message, even when
    // the argument is wrong too.
    if (a.size() != 1 || (a[0] != "on" && a[0] != "off") || !settings) {
        error = settings ? "usage: dev debug on|off" : "the global settings are missing";
        return false;
    }
    // Only the flag changes; as the command's help says, buttons decide as they wake, so it has to
    // be set before they do.
    settings->isDebugMode = a[0] == "on";
    s.Frames(1);
    return true;
}

bool OpenCheats(Session& s, const std::vector<std::string>& a, std::string& error) {
    // The dialog needs the manager to exist. An extra argument is reported as a usage error,
    // whether or not the manager is there.
    if (!a.empty() || !JubDialogManager::Instance) {
        error = a.empty() ? "the main scene has not loaded yet" : "usage: dev cheats";
        return false;
    }
    JubDialogManager::CreateNewDialog(GameStartPopup::PrefabPath);
    s.Frames(1);
    return true;
}

bool EnterScene(Session& s, const std::vector<std::string>& a, std::string& error) {
    for (const auto& named : kScenes) {
        // The argument count is tested inside the loop, so a wrong count skips every entry and
        // falls through to the usage line.
        if (a.size() != 1 || a[0] != named.name) continue;
        // Checked only once the name has matched, so an unknown name gets the usage line even
        // during a load.
        if (!GameManager::Instance || GameManager::InLoading) {
            error = "a scene is loading; try again when it has loaded";
            return false;
        }
        GameManager::EnterScene(named.scene);
        // One frame is run after the request; another `dev scene` sent while InLoading is set gets
        // the message above.
        s.Frames(1);
        return true;
    }
    error = "usage: dev scene carshow|lot|paint|brush|emoji|marketlevel";
    return false;
}

}  // namespace

// The describers keep no state and search for their objects at every call, so registering them
// needs no scene to be loaded.
void InstallDevtoolsHooks() {
    Hooks::AddDescriber(DescribeCheatPanel);
    Hooks::AddDescriber(DescribeReset);
    Hooks::AddDescriber(DescribeCarShow);
    Hooks::AddDescriber(DescribeTestScenes);
    Hooks::AddDevCommand(
        "debug",
        "debug on|off  -- the settings' debug switch (first line of a script: debug buttons decide "
        "as they wake)",
        DebugSwitch);
    Hooks::AddDevCommand("cheats", "cheats  -- open the cheat panel as the debug button does", OpenCheats);
    Hooks::AddDevCommand(
        "scene", "scene carshow|lot|paint|brush|emoji|marketlevel  -- enter the demo car show, the lot, the market-level scene or a test scene",
        EnterScene);
}

}  // namespace brevalto::app
