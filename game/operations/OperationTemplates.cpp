/*
 * Builds the widgets and camera poses that the repair tools share, and registers their builders
 * under resource paths. Register is the entry point and does its work once: shared widgets, body
 * tools, the hand sprite, camera poses, the remaining tools, then the icons. The Build functions
 * each assemble a fresh object tree and return its root. ToolTypes is the one list behind both the
 * lookup by name and the icons, so a type left out of it gets neither.
 */
#include "game/operations/OperationTemplates.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/GameUILocalizeView.h"
#include "game/frame/framework/JubRotateByAxis.h"
#include "engine/render/Camera.h"
#include "game/operations/ComOpeBase.h"
#include "game/operations/ComOpeBaseAddElectricity.h"
#include "game/operations/ComOpeBaseAddOil.h"
#include "game/operations/ComOpeBaseAntiFreeze.h"
#include "game/operations/ComOpeBaseChangeAirChip.h"
#include "game/operations/ComOpeBaseChangeBumper.h"
#include "game/operations/ComOpeBaseChangeOilChip.h"
#include "game/operations/ComOpeBaseChangeWheel.h"
#include "game/operations/ComOpeBaseGlassWater.h"
#include "game/operations/ComOpeBaseIgnition.h"
#include "game/operations/ComOpeBaseBubble.h"
#include "game/operations/ComOpeBaseRust.h"
#include "game/operations/ComOpeBaseScratch.h"
#include "game/operations/ComOpeBaseSheetMatel.h"
#include "game/operations/ComOpeBaseWater.h"
#include "game/operations/GameOpeUiHandler.h"
#include "game/state/OpeData.h"

namespace {

namespace ui = engine::ui;

// The bumper tool's hit and miss tips.
constexpr const char* kHitTipKey = "txt_ope_tip_hit";
constexpr const char* kMissTipKey = "txt_ope_tip_miss";

// Icon colours by operation: body work warm, engine bay cool, the rest neutral.
engine::Color32 IconColor(OpeType type) {
    // Tested before the switch, so a type that counts as engine bay is blue whatever the cases
    // below say.
    if (OpeData::IsInNacelle(type)) return {70, 140, 220, 255};
    switch (type) {
        case OpeType::Bubble:
        case OpeType::Water: return {90, 200, 230, 255};
        case OpeType::Ignition: return {240, 190, 60, 255};
        default: return {230, 120, 70, 255};
    }
}

ui::Node LocalizedText(const std::string& name, const char* key, int size) {
    ui::Node text = ui::Text(name, "", size).Size(600, 90);
    // The text is created empty and carries only its key; the localize view is what links it to a
    // translation.
    text.With<GameUILocalizeView>([key](GameUILocalizeView& v) { v.key = key; });
    return text;
}

engine::GameObject* BuildFinishedTip() {
    // The root stretches over its parent but does not block raycasts, so touches still reach what
    // lies under the tip.
    ui::Node root = ui::Panel("GameOpeFinishedTip").Stretch().Alpha(1.0f).BlocksRaycasts(false);
    ui::Node done = ui::Image("DoneTip").Size(560, 120).Pos(0, 200).Color("#2E9E55").RaycastTarget(false);
    // Unlike the hit and miss texts this one has no localize key, so it stays blank until the code
    // that shows the tip fills it in.
    done.Add(ui::Text("DoneText", "", 48).Size(540, 100).Color(engine::Color::white()));
    ui::Node hit = ui::Image("HitTip").Size(400, 110).Pos(0, 200).Color("#2E9E55").RaycastTarget(false);
    hit.Add(LocalizedText("HitText", kHitTipKey, 44));
    ui::Node miss = ui::Image("MissTip").Size(400, 110).Pos(0, 200).Color("#C0453A").RaycastTarget(false);
    miss.Add(LocalizedText("MissText", kMissTipKey, 44));
    // All three plates share the position (0, 200) and start inactive. Whoever shows one has to
    // hide the others, or they overlap.
    root.Add(done.Active(false)).Add(hit.Active(false)).Add(miss.Active(false));
    return root.go();
}

engine::GameObject* BuildHandTip() {
    ui::Node root = ui::Panel("ComHandTip").Size(90, 90);
    root.Add(ui::Image("Hand", OperationTemplates::HandTipSprite).Size(90, 90).RaycastTarget(false));
    root.With<engine::Animator>([](engine::Animator& a) {
        a.AddState("Idle", 1.0f, true);
        a.AddState("Tap", 0.5f, true);
        // The parameter starts at 1, which is true, so the IfNot transition to Tap waits until it
        // is cleared. Setting it again lets Tap return to Idle.
        a.AddParameter(ComOpeBase::HandTipIdleParam, engine::AnimatorParameterType::Bool, 1.0f);
        a.AddTransition({"Idle", "Tap", {{ComOpeBase::HandTipIdleParam, engine::AnimatorConditionMode::IfNot}}});
        a.AddTransition({"Tap", "Idle", {{ComOpeBase::HandTipIdleParam, engine::AnimatorConditionMode::If}}});
    });
    return root.go();
}

// Two sweeps over the car as the player sees it in the overview pose, in the tool canvas's units.
engine::GameObject* BuildPathNode() {
    ui::Node root = ui::Panel("GameOpePathNode").Stretch();
    const float rows[2] = {-60.0f, 120.0f};
    for (int g = 0; g < 2; ++g) {
        ui::Node group = ui::Panel(engine::Format("Path_{0}", g)).Stretch();
        for (int i = 0; i < 4; ++i) {
            // Group 0 runs through x = -240, -80, 80, 240 at y = -60, group 1 through 240, 80,
            // -80, -240 at y = 120. The second sweep therefore starts on the side where the first
            // one ended, and the hand need not cross back.
            const float x = (g == 0 ? -240.0f + 160.0f * i : 240.0f - 160.0f * i);
            group.Add(ui::Panel(engine::Format("Point_{0}", i)).Size(10, 10).Pos(x, rows[g]));
        }
        root.Add(group);
    }
    return root.go();
}

engine::GameObject* BuildUiRotate() {
    ui::Node root = ui::Panel("GameOpeUiRotate").Size(420, 420);
    ui::Node fill = ui::Image("Fill").Size(360, 360).Color("#5BD16A").RaycastTarget(false);
    // A radial fill shows a share of the circle, so amount 0 is an empty ring and 1 a full one.
    fill.With<engine::Image>([](engine::Image& i) {
        i.SetType(engine::Image::Type::Filled);
        i.SetFillMethod(engine::Image::FillMethod::Radial360);
        i.SetFillAmount(0.0f);
    });
    ui::Node ring = ui::Image("CoverProgressBar").Size(380, 380).Color("#33333399").RaycastTarget(false);
    ui::Node percent = ui::Text("PercentText", "0%", 36).Size(200, 60);
    ring.Add(fill).Add(percent);
    // The lambda captures the local nodes by reference, so it has to run inside this call and must
    // not be kept. OpeRingTurn::ShowRing sets the fill direction through ProgressFillImage and
    // skips that step when it is not set.
    ring.With<GameProgressBar>([&](GameProgressBar& b) {
        b.ProgressFillImage.Reset(fill.Get<engine::Image>());
        b.ProgressText.Reset(percent.Get<engine::Text>());
    });
    ui::Node arrow = ui::Image("Arrow").Size(80, 80).Pos(0, 120).Color("#FFFFFF").RaycastTarget(false);
    arrow.With<JubRotateByAxis>([](JubRotateByAxis& r) { r.rotateAxis = {0.0f, 0.0f, 1.0f}; });
    ui::Node tip = ui::Panel("TipTextUi").Size(300, 200).Add(arrow);
    ui::Node press = ui::Image("ImagePress").Size(160, 160).Pos(0, -260).RaycastTarget(false);
    root.Add(ring).Add(tip).Add(press);
    auto* handler = root.go()->AddComponent<GameOpeUiHandler>();
    // ShowRing returns early without this reference, so the ring would then neither reset nor
    // appear.
    handler->CoverProgressBar.Reset(ring.Get<GameProgressBar>());
    handler->TipTextUi.Reset(tip.go());
    handler->TipRotateAxis.Reset(arrow.Get<JubRotateByAxis>());
    handler->ImagePress.Reset(press.Get<engine::Image>());
    handler->PressSprites[0] = engine::Sprite::Generate("ope_press_up", 16, 16, {200, 200, 200, 255});
    handler->PressSprites[1] = engine::Sprite::Generate("ope_press_down", 16, 16, {90, 200, 110, 255});
    // Comes after ImagePress and both PressSprites are assigned, so the handler has its image and
    // sprites when it is put in the released state.
    handler->SetUiPressed(false);
    return root.go();
}

// A close-up: a disabled camera looking at the pose's origin from pOffset.
engine::GameObject* BuildCameraPose(const std::string& name, const glm::vec3& offset) {
    auto* root = engine::GameObject::Create(name);
    auto* eye = engine::GameObject::Create("Camera", root->transform());
    // The position has to be set before LookAt, which works out the rotation from where the eye
    // stands. The target is world zero, which is the pose's origin as long as the root has not
    // been moved; the eye is a child, so placing the root later carries the view along.
    eye->transform()->SetLocalPosition(offset);
    eye->transform()->LookAt(glm::vec3(0.0f));
    auto* cam = eye->AddComponent<engine::Camera>();
    cam->fieldOfView = 50.0f;
    // Disabled so that the pose does not draw a view of its own when it is created.
    cam->SetEnabled(false);
    return root;
}

// Engine-bay close-ups look down from in front of the part (the car's front is +z of its model root);
// the wheel's from outside the hub (+x of every hub points out of the car).
void RegisterCameraPoses() {
    const OpeType bayTypes[] = {OpeType::AddOil,         OpeType::AntiFreeze,    OpeType::GlassWater,
                                OpeType::AddElectricity, OpeType::ChangeAirChip, OpeType::ChangeOilChip};
    // Each path is made from the type's name, so a tool finds its close-up by its own type. The
    // eye is 0.75 up and 0.6 in front, which looks down at about 51 degrees.
    for (OpeType type : bayTypes) {
        const std::string name = engine::Format("_Car_Camera_{0}", OpeTypeName(type));
        engine::Resources::RegisterTemplate(engine::Format(ComOpeBase::CameraPosePath, OpeTypeName(type)),
                                            [name] { return BuildCameraPose(name, {0.0f, 0.75f, 0.6f}); });
    }
    // Here the eye is 1.3 out and 0.35 up, a flat view of about 15 degrees that shows the face of
    // the wheel.
    engine::Resources::RegisterTemplate(engine::Format(ComOpeBase::CameraPosePath, OpeTypeName(OpeType::ChangeWheel)),
                                        [] { return BuildCameraPose("_Car_Camera_ChangeWheel", {1.3f, 0.35f, 0.0f}); });
}

}  // namespace

// The list is built on the first call and shared by reference from then on. A new tool needs an
// entry here as well as its template registration.
const std::vector<OpeType>& OperationTemplates::ToolTypes() {
    static const std::vector<OpeType> types = {
        OpeType::Bubble,        OpeType::Water,      OpeType::Rust,          OpeType::Scratch,
        OpeType::AddOil,        OpeType::AddElectricity, OpeType::SheetMetal, OpeType::ChangeAirChip,
        OpeType::ChangeBumper,  OpeType::ChangeOilChip, OpeType::GlassWater, OpeType::AntiFreeze,
        OpeType::ChangeWheel,   OpeType::Ignition,
    };
    return types;
}

std::optional<OpeType> OperationTemplates::ToolTypeByName(std::string_view pName) {
    // The comparison is exact and case-sensitive: "Water" finds its type, "water" gives nullopt.
    for (OpeType type : ToolTypes())
        if (OpeTypeName(type) == pName) return type;
    return std::nullopt;
}

void OperationTemplates::Register() {
    static bool registered = false;
    if (registered) return;
    // Raised before the work starts, so a nested call returns at once instead of registering
    // everything twice.
    registered = true;
    engine::Resources::RegisterTemplate(ComOpeBase::FinishedTipPath, BuildFinishedTip);
    engine::Resources::RegisterTemplate(ComOpeBase::HandTipPrefabPath, BuildHandTip);
    engine::Resources::RegisterTemplate(ComOpeBase::PathNodePath, BuildPathNode);
    engine::Resources::RegisterTemplate(GameOpeUiHandler::PrefabPath, BuildUiRotate);
    // The body tools, unless a tool of that type was registered already.
    const std::pair<const char*, void (*)()> bodyTools[] = {
        {ComOpeBaseBubble::PrefabName, &ComOpeBaseBubble::RegisterTemplate},
        {ComOpeBaseWater::PrefabName, &ComOpeBaseWater::RegisterTemplate},
        {ComOpeBaseRust::PrefabName, &ComOpeBaseRust::RegisterTemplate},
        {ComOpeBaseScratch::PrefabName, &ComOpeBaseScratch::RegisterTemplate},
        {ComOpeBaseSheetMatel::PrefabName, &ComOpeBaseSheetMatel::RegisterTemplate}};
    // The test uses the path built from PrefabName, so an earlier registration counts only if it
    // was made under that same path.
    for (const auto& [name, registerTool] : bodyTools)
        if (!engine::Resources::IsRegistered(engine::Format(ComOpeBase::ToolPrefabPath, name))) registerTool();
    engine::Sprite::Register(HandTipSprite, 64, 64, {255, 230, 200, 255});
    RegisterCameraPoses();
    RegisterEngineBayTools();
    // GetIcon gives the sprite name for a type, so a temporary OpeData with just Type set is
    // enough. Both variants get the same colour: 64 pixels for false, 128 for true.
    for (OpeType type : ToolTypes()) {
        OpeData ope;
        ope.Type = type;
        engine::Sprite::Register(ope.GetIcon(false), 64, 64, IconColor(type));
        engine::Sprite::Register(ope.GetIcon(true), 128, 128, IconColor(type));
    }
}

// Registers the nine tools that bodyTools does not cover; with those five they make up the
// fourteen of ToolTypes. There is no run-once flag or IsRegistered test here, so a direct call
// registers them again even after Register has run.
void OperationTemplates::RegisterEngineBayTools() {
    ComOpeBaseAddOil::RegisterTemplate();
    ComOpeBaseAntiFreeze::RegisterTemplate();
    ComOpeBaseGlassWater::RegisterTemplate();
    ComOpeBaseAddElectricity::RegisterTemplate();
    ComOpeBaseChangeAirChip::RegisterTemplate();
    ComOpeBaseChangeOilChip::RegisterTemplate();
    ComOpeBaseIgnition::RegisterTemplate();
    ComOpeBaseChangeWheel::RegisterTemplate();
    ComOpeBaseChangeBumper::RegisterTemplate();
}
