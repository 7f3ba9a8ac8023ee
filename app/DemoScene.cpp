/*
 * Builds a one-button scene in code and pops up a panel that counts how often it was opened. The
 * scene's button calls OpenPanel, which instantiates the registered template, stores the new count
 * and grows the content; ClosePanel, reached from the panel's button or Escape, shrinks it and
 * then destroys it. `panel_` is the state they share: it is set while the panel counts as open and
 * is emptied before the closing tween starts. InstallDemo has to run before the boot hook fires,
 * because the scene number and the template path lead to the builders it registers.
 */
#include "app/DemoScene.h"

#include "app/FrontendHooks.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiBuilder.h"

namespace brevalto::app {
namespace {

constexpr int kDemoScene = 900;
constexpr const char* kDemoSceneName = "Demo";
constexpr const char* kPanelName = "DemoPanel";
constexpr float kShowTime = 0.3f;

// The close button gets no action here, since a template knows no controller; OpenPanel connects
// it on each instance.
engine::GameObject* BuildPanel() {
    namespace ui = engine::ui;
    ui::Node panel = ui::Panel(kPanelName);
    panel.Stretch();
    panel.Add(ui::Backdrop());
    panel.Add(ui::Image("Content")
                  .Size(560, 420)
                  .Color("#F2E8D5")
                  .Add(ui::Text("Message", "Hello from the panel").Pos(0, 90).Label("Hello from the panel"))
                  .Add(ui::Button("CloseBtn", "Close").Pos(0, -110)));
    return panel.go();
}

void BuildScene() {
    namespace ui = engine::ui;
    engine::Camera* camera = ui::UiCamera();
    ui::EventSystem();
    ui::Node root = ui::Canvas("UIRoot", camera);
    auto* controller = root.go()->AddComponent<DemoController>();
    root.Add(ui::Image("Background").Stretch().Color("#2B3A55").RaycastTarget(false));
    root.Add(ui::Text("Title", "Brevalto demo", 48).Anchor({0.5f, 1.0f}).Pos(0, -160));
    // Stays blank until the controller's Start fills it with the stored count.
    root.Add(ui::Text("OpenCount", "", 30).Anchor({0.5f, 1.0f}).Pos(0, -240));
    root.Add(ui::Button("OpenBtn", "Open panel").Size(300, 90).Calls(controller, &DemoController::OpenPanel));
}

}  // namespace

void DemoController::Start() {
    ShowCount();
}

void DemoController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && PanelOpen()) ClosePanel();
}

void DemoController::ShowCount() {
    if (engine::GameObject* t = gameObject()->Find("OpenCount"))
        if (auto* text = t->GetComponent<engine::Text>())
            text->SetText("Times opened: " + std::to_string(engine::Prefs::GetInt(kOpenCountKey, 0)));
}

void DemoController::OpenPanel() {
    // Keeps a second tap from stacking another panel on the first.
    if (PanelOpen()) return;
    auto tpl = engine::Resources::Load<engine::Template>(kPanelPath);
    engine::GameObject* panel = engine::Instantiate(tpl, transform());
    // Leaves before the count is raised, so an opening that fails is not stored.
    if (!panel) return;
    panel_.Reset(panel);
    engine::Prefs::SetInt(kOpenCountKey, engine::Prefs::GetInt(kOpenCountKey, 0) + 1);
    ShowCount();
    engine::GameObject* content = panel->Find("Content");
    // The content starts at zero size so that the tween has something to grow from; the backdrop
    // is outside "Content" and appears at full size at once.
    content->transform()->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(content->transform(), 1.0f, kShowTime).SetEase(engine::Ease::OutBack);
    engine::ui::Node(panel->Find("Content/CloseBtn")).Calls(this, &DemoController::ClosePanel);
}

void DemoController::ClosePanel() {
    engine::GameObject* panel = panel_.Get();
    if (!panel) return;
    // Emptied before the animation, so a second close does nothing while the panel shrinks, and
    // PanelOpen is false from here on.
    panel_.Reset();
    engine::GameObject* content = panel->Find("Content");
    engine::Tween::Kill(content);
    // Closing takes half the opening time, 0.15 s. The callback captures the raw pointer because
    // `panel_` no longer holds the panel.
    engine::Tween::Scale(content->transform(), 0.0f, kShowTime * 0.5f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([panel] { engine::Destroy(panel); });
}

void InstallDemo() {
    engine::SceneManager::Register(kDemoScene, kDemoSceneName, BuildScene);
    engine::Resources::RegisterTemplate(DemoController::kPanelPath, BuildPanel);
    Hooks::SetBoot([](engine::Runtime& rt, const FrontendOptions&) { rt.scenes().LoadScene(kDemoScene); });
    Hooks::AddDescriber([](Screen& s) {
        for (auto* c : engine::FindObjectsOfType<DemoController>())
            if (c->PanelOpen()) s.popups.push_back(kPanelName);
    });
}

}  // namespace brevalto::app
