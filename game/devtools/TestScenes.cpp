// The test scenes' builders: the car-painting scene with its four tools, the brush scene with the CPU
// painter, the sphere and the decal painters, and the emoji scene. Each has a camera, a back button to the
// lot and the cheat panel's debug button.

#include "game/devtools/TestScenes.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/devtools/JubDebugBtn.h"
#include "game/devtools/TestPainters.h"
#include "game/devtools/TestSceneManager.h"
#include "game/devtools/TestShow.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/repair/CarTemplates.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameCarViewer.h"
#include "game/repair/GameUsedCarItem.h"

namespace {

namespace ui = engine::ui;

constexpr int kSortingOrder = -10;
// Edge length in pixels of the brush scene's textures, also passed to the used-car item of the
// paint scene.
constexpr int kTexSize = 64;
constexpr const char* kCarType = "1001000";
// Above the main UI's bottom rows, which stay on screen.
constexpr float kButtonRowY = 400;

// Keeps a test scene in the game: without the main controller the game restarts from start-up; while it
// is loaded the shared touch surface steps aside for the scene's buttons.
class TestSceneRoot : public engine::Component {
public:
    // GameManager::Instance tells whether start-up has run. Without it the scene asks for Init in
    // Single mode, which replaces the loaded scenes, and removes its own root.
    void Awake() override {
        if (GameManager::Instance) return;
        engine::Runtime::Current().scenes().LoadSceneAsync(static_cast<int>(SceneId::Init),
                                                           engine::LoadSceneMode::Single);
        engine::Destroy(gameObject());
    }
    // Pairs with OnDestroy, which turns the touch surface back on. Both check the instance, since
    // OnDestroy also runs for a root that Awake removed because there was no manager.
    void Start() override {
        if (GameManager::Instance) GameManager::Instance->SetOperateEnable(false);
    }
    void OnDestroy() override {
        if (GameManager::Instance) GameManager::Instance->SetOperateEnable(true);
    }
};

// The scene root, its camera (the main camera) and its canvas with the back and debug buttons.
struct SceneParts {
    engine::GameObject* root;
    engine::Camera* camera;
    ui::Node canvas;
};

// Shared first step of the three builders. The caller then hangs its objects under the returned
// root, points its testers at the camera and adds its buttons to the canvas.
SceneParts BaseScene(const char* name, glm::vec3 eye, glm::vec3 look) {
    auto* root = engine::GameObject::Create(name);
    root->AddComponent<TestSceneRoot>();
    auto* camObject = engine::GameObject::Create("MainCamera", root->transform());
    // The tag makes this the main camera, which TestPaint and TestSceneManager look up through
    // Camera::main() when their MainCam is empty.
    camObject->SetTag(engine::Camera::kMainCameraTag);
    // The position is set before LookAt, because the aim depends on where the camera stands.
    camObject->transform()->SetLocalPosition(eye);
    camObject->transform()->LookAt(look);
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->fieldOfView = 55.0f;
    cam->depth = 40.0f;
    cam->backgroundColor = engine::Color(0.2f, 0.22f, 0.25f, 1.0f);

    // With no dialog manager the canvas is built with a null UI camera.
    engine::Camera* uiCam = JubDialogManager::Instance ? JubDialogManager::Instance->UiCamera.Get() : nullptr;
    ui::Node canvas = ui::Canvas(std::string(name) + "Canvas", uiCam, kSortingOrder);
    ui::Node back = FrameUi::LabelledButton("BackBtn", "txt_btn_debug_back")
                        .Size(200, 80)
                        .Anchor({0.0f, 1.0f})
                        .Pos(120, -70);
    back.Get<JubCommButtonView>()->WireClick(root, [] { GameManager::EnterScene(SceneId::CarsSell); });
    // The two buttons mirror each other: back hangs from the top left corner, 120 in and 70 down,
    // and debug from the top right, 100 in and 70 down.
    canvas.Add(back).Add(JubDebugBtn::Build("TestDebugBtn").Anchor({1.0f, 1.0f}).Pos(-100, -70));
    return {root, cam, canvas};
}

// Each call makes a new texture, so painting on one object cannot change another that was filled
// with the same colour.
std::shared_ptr<engine::Texture2D> Filled(int size, engine::Color32 color) {
    auto tex = std::make_shared<engine::Texture2D>(size, size);
    tex->Fill(color);
    return tex;
}

// A round brush: full alpha in the middle, none outside the disc.
std::shared_ptr<engine::Texture2D> RoundBrush(int size) {
    auto tex = std::make_shared<engine::Texture2D>(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half moves the sample to the pixel's centre and keeps the disc symmetric: with
            // size 8 and r 4, x 0 gives -3.5 and x 7 gives 3.5.
            const float dx = static_cast<float>(x) + 0.5f - r;
            const float dy = static_cast<float>(y) + 0.5f - r;
            // Squares are compared, so no root is needed. With size 8 the corner pixel gives 12.25
            // + 12.25 = 24.5, above 16, and stays clear; pixel (1, 1) gives 6.25 + 6.25 = 12.5 and
            // is opaque. There is no soft edge between the two.
            const bool inside = dx * dx + dy * dy <= r * r;
            tex->SetPixel32(x, y, engine::Color32(255, 255, 255, inside ? 255 : 0));
        }
    return tex;
}

// Filter and collider share one mesh, so a ray hits the surface that is drawn and its texture
// coordinate fits the texture shown there. The material is new for each object, so objects do not
// share paint.
engine::GameObject* MeshObject(const char* name, engine::Transform* parent,
                               std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Texture2D> texture,
                               glm::vec3 position) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto material = std::make_shared<engine::Material>("Unlit/Texture");
    material->SetMainTexture(std::move(texture));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    // Rays find colliders and not drawn meshes; without this the pointer would pass through the
    // object.
    go->AddComponent<engine::MeshCollider>()->sharedMesh = mesh;
    return go;
}

// The painter sits on a child named Decal, so code that wants it has to search the tool's
// children, as TestSceneManager does. Switching the tool object switches its painter with it.
engine::GameObject* Tool(const char* name, engine::Transform* parent, engine::Color tint, bool active) {
    auto* tool = engine::GameObject::Create(name, parent);
    auto* painter =
        engine::GameObject::Create("Decal", tool->transform())->AddComponent<engine::DecalPainter>();
    painter->radius = 0.25f;
    painter->tint = tint;
    tool->SetActive(active);
    return tool;
}

// A missing part gives null instead of a crash. TestSceneManager tests each renderer before it
// uses it, so a car without that part still works.
engine::Renderer* RendererOf(const engine::Ref<engine::GameObject>& part) {
    return part ? part->GetComponent<engine::Renderer>() : nullptr;
}

// Wires car, tools and buttons into one TestSceneManager. UseOneUv and TestPaintCode are left at
// their defaults, both true, so its Start takes the TestPaint path and does not run the rust or
// dirt creators.
void BuildPaintScene() {
    SceneParts parts = BaseScene("TestPaintScene", {5.5f, 3.0f, -6.0f}, {0.0f, 0.6f, 0.0f});
    auto* manager = parts.root->AddComponent<TestSceneManager>();
    manager->MainCam.Reset(parts.camera);
    auto* carRoot = engine::GameObject::Create("CarModel", parts.root->transform());
    manager->CarModel.Reset(carRoot->transform());
    // When no car can be created, or it has no GameCarHandler, the four renderers stay empty. The
    // scene still builds, and TestSceneManager::TestPaint ends at the empty BodyRender.
    if (GameUsedCarItem* item = GameUsedCarItem::Create(
            carRoot->transform(), GameCarViewer::WornCar(kCarType, false), false, kTexSize)) {
        if (GameCarHandler* handler = item->GetComponentInChildren<GameCarHandler>(true)) {
            manager->BodyRender.Reset(RendererOf(handler->ModBody));
            manager->HoodRender.Reset(RendererOf(handler->ModHood));
            manager->ShelfRender.Reset(RendererOf(handler->ModShelf));
            manager->GlassRender.Reset(RendererOf(handler->ModWindow));
        }
    }
    auto* tools = parts.root->transform();
    // Bubble alone starts active, as if BubbleBtn had been pressed; from then on ClickBtn shows
    // one of these four at a time.
    manager->PaintTool_Bubble.Reset(Tool("PaintTool_Bubble", tools, engine::Color::white(), true));
    manager->PaintTool_Water.Reset(Tool("PaintTool_Water", tools, engine::Color(0.6f, 0.8f, 1.0f), false));
    manager->PaintTool_Rust.Reset(Tool("PaintTool_Rust", tools, engine::Color(0.55f, 0.3f, 0.1f), false));
    manager->PaintTool_Scratch.Reset(
        Tool("PaintTool_Scratch", tools, engine::Color(0.8f, 0.8f, 0.8f), false));
    // ClickBtn does not know this tool, so it stays active whichever button is pressed. Its Decal
    // child is what TestSceneManager::Start collects into TestDecals.
    manager->TestPaintTool.Reset(Tool("TestPaintTool", tools, engine::Color(0.9f, 0.2f, 0.2f), true));

    // Buttons 170 wide at a step of 180 leave gaps of 10, and the start at -270 centres the row:
    // -270, -90, 90, 270.
    float x = -270;
    // One string serves as object name, label and click argument. It must match a name in
    // ClickBtn's table, which ignores any other spelling.
    for (const char* name : {"BubbleBtn", "WaterBtn", "RustBtn", "ScratchBtn"}) {
        ui::Node b = FrameUi::GameButton(name, name).Size(170, 80).Anchor({0.5f, 0.0f}).Pos(x, kButtonRowY);
        // The handler runs long after the loop has ended, so it captures its own copy of the name.
        const std::string clicked = name;
        b.Get<JubCommButtonView>()->WireClick(manager, [manager, clicked] { manager->ClickBtn(clicked); });
        parts.canvas.Add(b);
        x += 180;
    }
}

// The pointer testers share one camera and both poll every frame. Each accepts hits on its own
// object alone, so a held pointer paints either the quad or the box, never both in one frame.
void BuildBrushScene() {
    SceneParts parts = BaseScene("TestBrushScene", {0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, 0.0f});
    auto* root = parts.root->transform();

    // The CPU painter clears the quad's alpha under a round brush.
    auto* quad = MeshObject("PaintQuad", root, engine::Primitives::Quad(2.0f, 2.0f),
                            Filled(kTexSize, engine::Color32(200, 60, 60, 255)), {-1.5f, 0.8f, 0.0f});
    auto* paint = quad->AddComponent<TestPaint>();
    paint->BrushTex = RoundBrush(8);
    // TestPaint::Start swaps this in as the quad's main texture; the colour equals the quad's
    // first texture, so the switch does not show.
    paint->FromTex = Filled(kTexSize, engine::Color32(200, 60, 60, 255));
    paint->ToTex = Filled(kTexSize, engine::Color32(60, 200, 60, 255));
    paint->CurPaintType = PaintType::Clear;
    paint->MainCam.Reset(parts.camera);

    // The sphere painter paints the box where the ray meets it.
    auto* box = MeshObject("FillModel", root, engine::Primitives::Box({1.5f, 1.5f, 1.5f}),
                           Filled(kTexSize, engine::Color32(230, 230, 230, 255)), {1.5f, 0.8f, 0.0f});
    // The box takes its paint from an engine painter, so it carries the two paintable components.
    // The quad has neither, because TestPaint works on its texture through PaintData.
    box->AddComponent<engine::PaintableMesh>();
    box->AddComponent<engine::PaintableTexture>();
    auto* fill = parts.root->AddComponent<TestFillPain>();
    fill->MainCam.Reset(parts.camera);
    fill->Model.Reset(box);
    auto* sphere = engine::GameObject::Create("PaintSphere", root)->AddComponent<engine::SpherePainter>();
    sphere->radius = 0.2f;
    sphere->tint = engine::Color(0.2f, 0.4f, 0.9f);
    fill->PaintSphere.Reset(sphere);

    // The decal painters stamp the wall behind on a button.
    auto* wall = MeshObject("DecalWall", root, engine::Primitives::Quad(6.0f, 2.0f),
                            Filled(kTexSize, engine::Color32(240, 240, 220, 255)), {0.0f, -1.4f, 1.0f});
    wall->AddComponent<engine::PaintableMesh>();
    wall->AddComponent<engine::PaintableTexture>();
    auto* decalRoot = engine::GameObject::Create("PaintDecalRoot", root);
    for (int i = 0; i < 3; ++i) {
        auto* decal = engine::GameObject::Create("Decal_" + std::to_string(i), decalRoot->transform());
        // i - 1 puts the painters at x -1.5, 0 and 1.5, inside the wall's width of 6. They stand
        // level with its centre and 1.5 units in front of it, z -0.5 against 1.0, so rays along
        // positive z meet it.
        decal->transform()->SetLocalPosition({static_cast<float>(i - 1) * 1.5f, -1.4f, -0.5f});
        auto* painter = decal->AddComponent<engine::DecalPainter>();
        painter->radius = 0.3f;
        painter->tint = engine::Color(0.9f, 0.6f, 0.1f);
    }
    auto* change = parts.root->AddComponent<TestPaintChange>();
    // TestPaintChange gathers the painters below this root once, in its Start; a decal added after
    // that would not be stamped.
    change->PaintDecalRoot.Reset(decalRoot->transform());
    ui::Node paintBtn =
        FrameUi::GameButton("PaintBtn", "Paint").Size(200, 80).Anchor({0.5f, 0.0f}).Pos(-110, kButtonRowY);
    paintBtn.Get<JubCommButtonView>()->WireClick(change, [change] { change->EnablePaint(); });
    ui::Node cleanBtn =
        FrameUi::GameButton("CleanBtn", "Clean").Size(200, 80).Anchor({0.5f, 0.0f}).Pos(110, kButtonRowY);
    cleanBtn.Get<JubCommButtonView>()->WireClick(change, [change] { change->EnableClean(); });
    parts.canvas.Add(paintBtn).Add(cleanBtn);
}

// The texts are created empty, because TestShow::Start writes the line into inputEmoji. It needs
// the emoji list and the atlas for that, so both are assigned here.
void BuildEmojiScene() {
    SceneParts parts = BaseScene("TestEmojiScene", {0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
    ui::Node line = ui::Text("inputEmoji", "", 40).Size(600, 80).Pos(0, 100).Color(engine::Color::white());
    ui::Node emoji = ui::Text("Emoji", "", 40).Size(600, 80).Pos(0, 0).Color(engine::Color::white());
    ui::Node qq = ui::Text("qq", "", 40).Size(600, 80).Pos(0, -100).Color(engine::Color::white());
    parts.canvas.Add(line).Add(emoji).Add(qq);
    auto* show = parts.root->AddComponent<TestShow>();
    show->inputEmoji.Reset(line.Get<engine::Text>());
    show->Emoji.Reset(emoji.Get<engine::Text>());
    show->qq.Reset(qq.Get<engine::Text>());
    // List and atlas use ComDialogPopup's paths, so the scene tests the data that the popup names.
    // If the list is missing, ReadEmojiXml returns without parsing anything.
    show->EmojiXmlText = engine::Resources::Load<engine::TextAsset>(ComDialogPopup::EmojiXmlPath);
    show->emojiAtlas = engine::Resources::Load<engine::Texture2D>(ComDialogPopup::EmojiAtlasPath);
}

}  // namespace

namespace TestScenes {

void Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The paint scene builds a car, so the car templates are registered before that scene can be
    // entered.
    CarTemplates::Register();
    // The builders are passed as functions and not called here, so registering creates no scene
    // objects.
    engine::SceneManager::Register(static_cast<int>(PaintScene), "TestPaintScene", BuildPaintScene);
    engine::SceneManager::Register(static_cast<int>(BrushScene), "TestBrushScene", BuildBrushScene);
    engine::SceneManager::Register(static_cast<int>(EmojiScene), "TestEmojiScene", BuildEmojiScene);
}

}  // namespace TestScenes
