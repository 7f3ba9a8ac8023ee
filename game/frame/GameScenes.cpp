/*
 * Builds the start-up scene, the main scene and the gameplay shells in code, and registers them
 * together with the templates. Boot runs RegisterAll before it asks for the start-up scene, so
 * that the scene's builder is known by then. A builder makes nodes, adds them to their parents and
 * hands references to the controllers that need them. The main UI's buttons come from one table
 * and later steps find them again by name, so the table and the lookups have to agree.
 */
#include "game/frame/GameScenes.h"

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/devtools/ComFPSCounter.h"
#include "game/devtools/DevtoolsTemplates.h"
#include "game/frame/ComponentGalleryPanel.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameBtnAnimControl.h"
#include "game/frame/GameEndPopup.h"
#include "game/frame/GameInitSceneManager.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/GameSettingPopup.h"
#include "game/frame/GameSprites.h"
#include "game/frame/GlobalSettingData.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubBackEventService.h"
#include "game/frame/framework/JubCanvasGroup.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubGameStartRoot.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubMainController.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/lot/LotScene.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/market/MarketTemplates.h"
#include "game/messages/EmojiTextManager.h"
#include "game/messages/MessagesTemplates.h"
#include "game/platform/JubAdsManager.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/platform/JubPlatformSdkManager.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/progression/GameTaskControl.h"
#include "game/platform/JubPluginManager.h"
#include "game/progression/ProgressionTemplates.h"
#include "game/repair/CarMaterialWarmUp.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameRefitEarningsControl.h"
#include "game/showroom/ShowroomTemplates.h"
#include "game/state/SheetPrefetch.h"

namespace {

namespace ui = engine::ui;

// ---- The persistent service object --------------------------------------------------------------------

// The services initialise in this component order: ads, analytics, platform SDK.
engine::GameObject* BuildServiceTemplate() {
    auto* root = engine::GameObject::Create("JubFramework");
    root->AddComponent<JubMainController>();
    root->AddComponent<JubAdsManager>();
    root->AddComponent<JubAnalysisManager>();
    root->AddComponent<JubPlatformSdkManager>();
    root->AddComponent<JubBackEventService>();
    root->AddComponent<JubPluginManager>();
    return root;
}

// ---- Init ------------------------------------------------------------------------------------------------

void BuildInitScene() {
    auto* startRoot = engine::GameObject::Create("JubGameStartRoot")->AddComponent<JubGameStartRoot>();
    startRoot->ServicePrefab = std::make_shared<engine::Template>(BuildServiceTemplate);

    ui::Node canvas = FrameUi::OverlayCanvas("InitCanvas", 0);
    auto* manager = canvas.go()->AddComponent<GameInitSceneManager>();
    ui::Node splash = ui::Image("SplashUiIOS").Stretch().Color(engine::Color::white());
    ui::Node quit = FrameUi::LabelledButton("QuitBtn", "txt_btn_quit").Size(300, 100).Pos(0, -100);
    quit.Get<JubCommButtonView>()->WireClick(manager, [manager] { manager->ForceQuitGame(); });
    ui::Node failed = ui::Image("InitFailedUi")
                          .Stretch()
                          .Color("#1A1A1A")
                          .Add(ui::Text("FailedText", GameLocalization::Get("txt_init_failed"), 32)
                                   .Pos(0, 100)
                                   .Color(engine::Color::white()))
                          .Add(quit);
    // Later children lie over earlier ones, so the failure screen covers the splash while both are
    // active. Its text and quit button are its children and appear and vanish with it.
    canvas.Add(splash).Add(failed);
    manager->SplashUiIOS.Reset(splash.go());
    manager->InitFailedUi.Reset(failed.go());
}

// ---- Main ------------------------------------------------------------------------------------------------

enum class Shown { Always, Never, InDebugMode };
// One button of the main UI. The name does three jobs: it names the object, completes the label
// key (TaskBtn gives txt_btn_TaskBtn) and is the path by which the button is looked up for wiring.
struct MainButton {
    const char* name;
    glm::vec2 position;
    Shown shown;
};
// Top rows: panels and stores; bottom rows: the scene switches.
constexpr MainButton kMainButtons[] = {
    {"SettingBtn", {-300, 530}, Shown::Always},      {"MainStoreBtn", {-160, 530}, Shown::Always},
    {"BtnMainStoreGold", {-20, 530}, Shown::Always}, {"BtnMainStoreGem", {120, 530}, Shown::Always},
    {"BtnMainLevelTip", {260, 530}, Shown::Always},  {"MessageBtn", {-300, 420}, Shown::Always},
    {"TaskBtn", {-160, 420}, Shown::Always},         {"DailyBtn", {-20, 420}, Shown::Always},
    {"CarBarnBtn", {120, 420}, Shown::Always},       {"ReiftRacePanelBtn", {260, 420}, Shown::Always},
    {"SaleBtn", {300, 310}, Shown::Never},           {"RaceBtn", {160, 310}, Shown::Never},
    {"DebugBtn", {-300, 310}, Shown::InDebugMode},   {"MapBtn", {-300, -560}, Shown::Always},
    {"RecycleCarBtn", {-160, -560}, Shown::Always},  {"ToCarMarketBtn", {-20, -560}, Shown::Always},
    {"SellCarBtn", {120, -560}, Shown::Always},      {"ToCarShowRoomBtn", {260, -560}, Shown::Always},
    {"RepairRoomBtn", {260, -440}, Shown::Always},
    {"PictorialBtn", {-160, 310}, Shown::Always},
};
constexpr glm::vec2 kMainButtonSize{130.0f, 100.0f};

// The three currency bars along the top edge.
constexpr const char* kBarCurrencies[] = {JubKeys::GoldKey, JubKeys::GemKey, JubKeys::PopKey};

ui::Node CurrencyBar(const char* currency, float x) {
    // Offsets are from the centre of a 220 wide bar: the icon spans -110 to -60 and the value -55
    // to 105, so the two do not overlap.
    ui::Node icon = ui::Image("Icon", JubKeys::GetCurrencyIcon(currency, "")).Size(50, 50).Pos(-85, 0).RaycastTarget(false);
    ui::Node value = ui::Text("ValueText", "0", 28).Size(160, 60).Pos(25, 0).Color(engine::Color::white());
    ui::Node bar = ui::Image(std::string(currency) + "Bar")
                       .Size(220, 60)
                       .Pos(x, 640)
                       .Color(engine::Color{0.0f, 0.0f, 0.0f, 0.5f})
                       .RaycastTarget(false)
                       .Add(icon)
                       .Add(value);
    bar.With<JubCurrencyBarControl>([&](JubCurrencyBarControl& c) {
        c.SelfName = currency;
        c.CurrencyName = currency;
        c.IconTrans.Reset(icon.go()->transform());
        c.ValueText.Reset(value.Get<engine::Text>());
    });
    return bar;
}

// The main UI's canvas groups, faded and slid by name ("AllCanvas" names them all): the currency bars
// and level along the top, the panel buttons under them, the scene switches along the bottom.
constexpr const char* kTopBar = "TopCenter_1";
constexpr const char* kTopButtons = "TopLeft_1";
constexpr const char* kBottomButtons = "BottomCenter_1";

// The group stretches over its parent, so a button's position is measured from the same centre
// whichever group holds it. hidePos lies upwards for a positive y and downwards for a negative
// one.
ui::Node MainUiGroup(const char* name, glm::vec3 hidePos) {
    ui::Node group = ui::Panel(name).Stretch().Alpha(1.0f);
    group.With<JubCanvasGroup>([&](JubCanvasGroup& g) {
        g.SelfName = name;
        g.HidePos = hidePos;
    });
    return group;
}

// The sign of y decides: RepairRoomBtn at -440 goes to the bottom group, DebugBtn at 310 to the
// top one, and a y of 0 would count as top. The result refers to the caller's own node.
ui::Node& GroupOf(const MainButton& b, ui::Node& top, ui::Node& bottom) {
    return b.position.y < 0 ? bottom : top;
}

// Hidden until a feature has news for it.
ui::Node RedPoint() {
    // On a 130 by 100 button the dot spans x 38 to 62 and y 23 to 47, inside the upper right
    // corner. It takes no raycasts, so a tap on it reaches the button.
    return ui::Image("RedPoint").Size(24, 24).Pos(50, 35).Color("#E63333").RaycastTarget(false).Active(false);
}

// The discount sale's button: the car icon, the time left and the progress, kept by the task controller.
void AddSaleButtonParts(ui::Node& mainUi) {
    // The parameter receives the panel-button group, not the MainUi root. SaleBtn and TaskBtn must
    // already be in it, so the call comes after the loop over the button table.
    ui::Node sale = mainUi.Child("SaleBtn");
    ui::Node icon = ui::Image("SaleIcon").Size(60, 60).Pos(0, 10).RaycastTarget(false);
    ui::Node timer = ui::Text("SaleTimerTxt", "", 22).Size(120, 26).Pos(0, -30);
    ui::Node count = ui::Text("SaleCountTxt", "", 22).Size(120, 26).Pos(0, -55);
    sale.Add(icon).Add(timer).Add(count);
    ui::Node taskDot = RedPoint();
    mainUi.Child("TaskBtn").Add(taskDot);
    // The controller sits on TaskBtn, which starts shown, while the SaleBtn it is handed starts
    // hidden.
    mainUi.Child("TaskBtn").With<GameTaskControl>([&](GameTaskControl& c) {
        c.RedPoint.Reset(taskDot.go());
        c.SaleBtn.Reset(sale.go());
        c.SaleIcon.Reset(icon.Get<engine::Image>());
        c.SaleTimerTxt.Reset(timer.Get<engine::Text>());
        c.SaleCountTxt.Reset(count.Get<engine::Text>());
    });
}

// The order matters: the UI camera exists before the canvas and the dialog manager that use it,
// buttons are added before they are looked up, and the game manager's references are filled last.
void BuildMainScene() {
    auto* mainCam = engine::GameObject::Create("Main Camera");
    mainCam->SetTag(engine::Camera::kMainCameraTag);
    mainCam->AddComponent<engine::Camera>();
    engine::Camera* uiCam = ui::UiCamera("UiCamera");
    ui::EventSystem();

    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject::Create(EmojiTextManager::ObjectName)->AddComponent<EmojiTextManager>();

    ui::Node root = ui::Canvas("UiRoot", uiCam, 0);
    // The dialog manager keeps the UI camera, and BuildShell takes it from there when it builds a
    // gameplay scene.
    root.With<JubDialogManager>([&](JubDialogManager& d) {
        d.UiCamera.Reset(uiCam);
        d.uiParent.Reset(root.rect());
    });

    // The shared touch surface lies under the main UI's buttons.
    ui::Node surface =
        ui::Image("OperationControl").Stretch().Color(engine::Color::clear()).With<GameOperationControl>();
    ui::Node mainUi = ui::Panel("MainUi").Stretch();
    ui::Node top = MainUiGroup(kTopBar, {0.0f, 300.0f, 0.0f});
    ui::Node panels = MainUiGroup(kTopButtons, {0.0f, 600.0f, 0.0f});
    ui::Node bottom = MainUiGroup(kBottomButtons, {0.0f, -400.0f, 0.0f});
    // The top group goes in last and so lies over the other two where they overlap.
    mainUi.Add(panels).Add(bottom).Add(top);
    // The bars are 220 wide and stand at x -240, 0 and 240, which leaves gaps of 20.
    float barX = -240.0f;
    for (const char* currency : kBarCurrencies) {
        top.Add(CurrencyBar(currency, barX));
        barX += 240.0f;
    }
    auto* settings = JubFramework::GlobalSettingData::Instance();
    // Read once, while the scene is built: a later change of the setting does not reach DebugBtn
    // from here. Missing settings count as debug mode off.
    const bool debug = settings && settings->isDebugMode;
    // Hidden rows are built too, since the sale button's parts are attached to SaleBtn although it
    // starts inactive.
    for (const auto& b : kMainButtons) {
        GroupOf(b, panels, bottom)
            .Add(FrameUi::LabelledButton(b.name, std::string("txt_btn_") + b.name)
                     .Size(kMainButtonSize.x, kMainButtonSize.y)
                     .Pos(b.position.x, b.position.y)
                     .Active(b.shown == Shown::Always || (b.shown == Shown::InDebugMode && debug)));
    }
    top.Add(GameCurPopularityLevel::BuildBadge());
    // The dots have to be in place before the lookups below ask for paths such as
    // MessageBtn/RedPoint. TaskBtn gets its dot in AddSaleButtonParts.
    panels.Child("MessageBtn").Add(RedPoint());
    panels.Child("CarBarnBtn").Add(RedPoint());
    bottom.Child("RecycleCarBtn").Add(RedPoint());
    AddSaleButtonParts(panels);
    top.Add(GameRefitEarningsControl::Build());
    root.Add(surface).Add(mainUi);

    manager->OperationControl.Reset(surface.Get<GameOperationControl>());
    // Tries the panel buttons first and otherwise takes the bottom group without a test, so a path
    // has to exist in one of the two; the currency row is not searched. MessageBtn/RedPoint is
    // found among the panels, ToCarMarketBtn falls through to the bottom.
    auto button = [&panels, &bottom](const char* path) {
        ui::Node& group = panels.go()->Find(path) ? panels : bottom;
        return engine::Ref<engine::GameObject>(group.Child(path).go());
    };
    manager->Btn_MessageBtn = button("MessageBtn");
    manager->RedPoint_Message = button("MessageBtn/RedPoint");
    manager->Btn_CarMarket = button("ToCarMarketBtn");
    manager->Btn_Task = button("TaskBtn");
    manager->Btn_Daily = button("DailyBtn");
    manager->Btn_CarRefit = button("ToCarShowRoomBtn");
    manager->Btn_RefitRace = button("ReiftRacePanelBtn");
    manager->RedPoint_CarBarn = button("CarBarnBtn/RedPoint");
    bottom.Child("RecycleCarBtn").With<GameBtnAnimControl>(
        [&](GameBtnAnimControl& c) { c.RedPoint = button("RecycleCarBtn/RedPoint"); });
}

// ---- Gameplay scene shells ---------------------------------------------------------------------------

// Below the main UI, so its buttons and popups stay on top. An overlay canvas would draw above the UI
// root whatever its order, so the shell shares the UI root's camera.
constexpr int kShellSortingOrder = -10;

void BuildShell(SceneId id) {
    // With no dialog manager alive the shell's canvas is created with a null camera.
    engine::Camera* uiCam = JubDialogManager::Instance ? JubDialogManager::Instance->UiCamera.Get() : nullptr;
    ui::Node shell = ui::Canvas("SceneShell", uiCam, kShellSortingOrder);
    shell.Add(ui::Image("Background").Stretch().Color("#293329").RaycastTarget(false))
        .Add(ui::Text("SceneName", SceneName(id), 60).Color(engine::Color::white()));
    // CarsSell is the one shell that also carries a manager component.
    if (id == SceneId::CarsSell) shell.With<GameCarsSellManager>();
}

}  // namespace

void GameScenes::RegisterAll() {
    // The flag is set before the work starts, so even a call made during registration would return
    // at once. It lasts for the process, so a second runtime's Boot reuses these registrations.
    static bool registered = false;
    if (registered) return;
    registered = true;

    engine::SceneManager::Register(static_cast<int>(SceneId::Init), SceneName(SceneId::Init), BuildInitScene);
    engine::SceneManager::Register(static_cast<int>(SceneId::Main), SceneName(SceneId::Main), BuildMainScene);
    // Both ends of the range are included. The builder runs after its turn of the loop is over, so
    // it captures the id by value.
    for (int i = FirstGameplayScene; i <= LastGameplayScene; ++i) {
        const auto id = static_cast<SceneId>(i);
        engine::SceneManager::Register(i, SceneName(id), [id] { BuildShell(id); });
    }
    // Stays after the loop, as subsystems register their own scene builders on top of the shells;
    // in the other order a shell would be registered last.
    GameRepairRoomManager::RegisterScene();

    GameSprites::RegisterAll();
    ShowroomTemplates::Register();
    GameLoadingPopup::RegisterTemplate();
    JubConfirmPopup::RegisterTemplate();
    JubTipMessage::RegisterTemplate();
    LotScene::Register();
    GameCurrencyNotEnoughPopup::RegisterTemplate();
    MarketTemplates::Register();
    MessagesTemplates::Register();
    ProgressionTemplates::Register();
    ComFPSCounter::RegisterTemplate();
    DevtoolsTemplates::Register();
    GameSettingPopup::RegisterTemplate();
    GameEndPopup::RegisterTemplate();
    ComponentGalleryPanel::RegisterTemplate();
}

void GameScenes::Boot(engine::Runtime& rt) {
    RegisterAll();
    // The car pictures are made behind the first loading screen rather than under the first car.
    CarMaterialWarmUp::Install(rt, [] { return GameManager::InLoading; });
    // The sheets are read in the quiet start-up frames rather than all in the one that loads the game state.
    SheetPrefetch::Install(rt);
    rt.scenes().LoadScene(static_cast<int>(SceneId::Init));
}
