/*
 * Builds a popup that shows many UI components side by side and drives them from its buttons.
 * BuildPanel creates the node tree in code and stores references to the parts the panel needs
 * later; ProcessStart then resets the typewriter and ties the gyro value to its bar, and
 * ProcessShowFinished places the list. Nearly all buttons report their node name to ClickChildBtn,
 * which picks the action by that name. DestroyPopup undoes the gyro link and the shared Instance.
 */
#include "game/frame/ComponentGalleryPanel.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/ComImageGradient.h"
#include "game/frame/ComMoveBg.h"
#include "game/frame/ComParticleAutoPlay.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameEiffectControl.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/GameVibrationConfig.h"
#include "game/frame/GameVibrationTool.h"
#include "game/frame/GyroCamera.h"
#include "game/frame/GyroManager.h"
#include "game/frame/TextGradient.h"
#include "game/frame/TextWriterTool.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubRotateByAxis.h"
#include "game/frame/framework/JubScrollRectHelper.h"
#include "game/frame/framework/JubUiMarkRaycast.h"

engine::Ref<ComponentGalleryPanel> ComponentGalleryPanel::Instance;

namespace {

namespace ui = engine::ui;

// Instance is static and would outlive a run, so its reset is handed to the engine's list of
// static resets.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { ComponentGalleryPanel::Instance.Reset(); });
    return true;
}();

// The step between item centres: the items stand at x = 0, 160, 320 and so on inside the content.
constexpr float kItemSpacing = 160.0f;
// The gyro bar: a tilt pushes it up to 1 and it drifts back to 0 at 4 a second.
constexpr float kBarMax = 1.0f;
constexpr float kBarDefault = 0.0f;
constexpr float kBarSpeed = 4.0f;
constexpr int kControllerId = 1;

// The name is both the node's name and the key that ClickChildBtn compares, so renaming a button
// means changing its branch there too. The click handler keeps the bare pointer, not a copy of the
// text, so pass a string literal or something else that lives as long as the button.
ui::Node ChildButton(ComponentGalleryPanel* popup, const char* name, const char* labelKey, float x, float y,
                     float width = 210, float height = 66) {
    ui::Node btn = FrameUi::LabelledButton(name, labelKey).Size(width, height).Pos(x, y);
    btn.Get<JubCommButtonView>()->WireClick(popup, [popup, name] { popup->ClickChildBtn(name); });
    return btn;
}

// Builds the horizontal item strip with its clipping mask, and hands its scroll helper to the
// panel. PrevBtn and NextBtn move the strip through that helper, which reports the current item
// back into ListIndex.
ui::Node ItemList(ComponentGalleryPanel* popup) {
    ui::Node content = ui::Panel("Content").Size(kItemSpacing, 110);
    for (int i = 0; i < ComponentGalleryPanel::ItemCount; ++i)
        content.Add(ui::Image(engine::Format("Item{0}", i + 1))
                        .Size(140, 100)
                        .Pos(kItemSpacing * static_cast<float>(i), 0)
                        .Color(engine::Color(0.25f + 0.06f * static_cast<float>(i), 0.45f, 0.75f, 1.0f))
                        .RaycastTarget(false)
                        .Add(ui::Text("Label", engine::Format(GameLocalization::Get("txt_gallery_item"), i + 1), 26)
                                 .Size(130, 40)
                                 .Color(engine::Color::white())
                                 .RaycastTarget(false)));
    ui::Node list = ui::Image("ItemList").Size(420, 120).Pos(0, 250).Color(engine::Color(0, 0, 0, 0.15f))
                        .With<engine::RectMask2D>().Add(content);
    auto* scroll = list.go()->AddComponent<engine::ScrollRect>();
    scroll->content = content.rect();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->inertia = false;
    // The helper does the snapping; the view must not pull the content back to its edges.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    auto* helper = list.go()->AddComponent<JubScrollRectHelper>();
    // The callback goes through a Ref that is checked on each call, so a report that comes when
    // the panel is gone is dropped.
    engine::Ref<ComponentGalleryPanel> owner(popup);
    helper->curItemChangeAc = [owner](int index) {
        if (ComponentGalleryPanel* p = owner.Get()) p->ListIndex = index;
    };
    popup->ListHelper.Reset(helper);
    return list;
}

// A single burst of 12 particles with no steady emission. It neither loops nor plays on awake, so
// nothing shows until something calls Play on it.
ui::Node Particles(const char* name) {
    return ui::Panel(name).Size(60, 60).With<engine::ParticleSystem>([](engine::ParticleSystem& p) {
        p.loop = false;
        p.playOnAwake = false;
        p.duration = 0.3f;
        p.startLifetime = 0.4f;
        p.rateOverTime = 0.0f;
        p.burstCount = 12;
    });
}

// The template behind EffectBtn, registered under EffectPath: a flash image with a burst of sparks
// over it.
engine::GameObject* BuildEffect() {
    ui::Node root = ui::Panel("GalleryEffect").Size(80, 80);
    root.Add(ui::Image("Flash").Size(80, 80).Color("#F5B82E").RaycastTarget(false)).Add(Particles("Sparks"));
    return root.go();
}

// Builds the whole panel from top to bottom. The popup component is added first because the button
// handlers and the stored references below need it.
engine::GameObject* BuildPanel() {
    auto parts = FrameUi::PopupFrame("ComponentGalleryPanel", 720, 1240);
    auto* popup = parts.root.go()->AddComponent<ComponentGalleryPanel>();
    popup->popupKey = ComponentGalleryPanel::PrefabPath;
    popup->bgCanvas.Reset(parts.backdropGroup);
    popup->scaleParent.Reset(parts.contentGroup);
    ui::Node& c = parts.content;

    // Added before the rest of the content so that the other parts are drawn over it.
    c.Add(ui::Image("GradientPanel").Stretch(12).RaycastTarget(false).With<ComImageGradient>([](ComImageGradient& g) {
        g.topColor = {242, 237, 224, 255};
        g.bottomColor = {150, 178, 214, 255};
    }));
    ui::Node title = ui::Text("TitleTxt", GameLocalization::Get("txt_gallery_title"), 40).Size(640, 60).Pos(0, 565);
    auto* titleText = title.Get<engine::Text>();
    titleText->SetColor(engine::Color::white());
    titleText->SetColorGradient({engine::Color(0.9f, 0.25f, 0.2f, 1.0f), engine::Color(0.2f, 0.35f, 0.9f, 1.0f),
                                 engine::Color::white(), engine::Color::white()});
    title.With<TextGradient>();
    c.Add(title);

    c.Add(ChildButton(popup, "SoftBtn", "txt_btn_gallery_soft", -230, 480))
        .Add(ChildButton(popup, "SuccessBtn", "txt_btn_gallery_success", 0, 480))
        .Add(ChildButton(popup, "MediumBtn", "txt_btn_gallery_medium", 230, 480))
        .Add(ChildButton(popup, "HeavyBtn", "txt_btn_gallery_heavy", -230, 400))
        .Add(ChildButton(popup, "ParasBtn", "txt_btn_gallery_paras", 0, 400))
        .Add(ChildButton(popup, "PatternBtn", "txt_btn_gallery_pattern", 230, 400));

    c.Add(ItemList(popup))
        .Add(ChildButton(popup, "PrevBtn", "txt_btn_gallery_prev", -290, 250, 110, 90))
        .Add(ChildButton(popup, "NextBtn", "txt_btn_gallery_next", 290, 250, 110, 90));

    c.Add(ui::Image("Spinner").Size(80, 80).Pos(-260, 110).Color("#E76A59").RaycastTarget(false)
              .With<JubRotateByAxis>([](JubRotateByAxis& r) { r.rotateAxis = {0.0f, 0.0f, 1.0f}; }));
    // No TargetParticle is assigned, so ComParticleAutoPlay looks for the system itself in Start.
    // It replays every 0.5 seconds by default, while the particles live 0.4 seconds, so one burst
    // has faded before the next begins.
    ui::Node replay = Particles("ParticleReplay").Pos(-130, 110);
    replay.Add(ui::Image("Glow").Size(50, 50).Color("#6BD46B").RaycastTarget(false)).With<ComParticleAutoPlay>();
    c.Add(replay);
    ui::Node cam = ui::Panel("GyroCam").Size(120, 80).Pos(20, 110)
                       .Add(ui::Image("Lens").Size(120, 80).Color("#293329").RaycastTarget(false));
    // The camera component is there for GyroCamera to sit beside; it is disabled so that it does
    // not render a view of its own.
    cam.go()->AddComponent<engine::Camera>()->SetEnabled(false);
    cam.With<Game::Gyro::GyroCamera>();
    popup->Camera.Reset(cam.Get<Game::Gyro::GyroCamera>());
    c.Add(cam);
    ui::Node effectAnchor = ui::Panel("EffectAnchor").Size(80, 80).Pos(230, 180);
    popup->EffectAnchor.Reset(effectAnchor.go()->transform());
    c.Add(effectAnchor).Add(ChildButton(popup, "EffectBtn", "txt_btn_gallery_effect", 230, 110, 180, 70));

    // The catcher lies over the button, so the button cannot be reached.
    c.Add(ChildButton(popup, "CoveredBtn", "txt_btn_gallery_covered", -170, -10, 240, 80))
        .Add(ui::Panel("TouchCatcher").Size(260, 100).Pos(-170, -10).With<JubUiMarkRaycast>());
    // At 60 units a second the square needs 2 seconds from the centre to the limit at 120, then
    // jumps to -120 and takes 4 seconds for each full crossing. The panel behind is 280 wide and
    // masks it, so at 120 the square, which reaches from 90 to 150, is cut at 140.
    ui::Node drift = ui::Image("DriftBg").Size(60, 60).Color("#F5B82E").RaycastTarget(false).With<ComMoveBg>([](ComMoveBg& m) {
        m.MoveDir = {1.0f, 0.0f, 0.0f};
        m.MoveSpeed = 60.0f;
        m.LimitRect = {-120.0f, 120.0f};
    });
    c.Add(ui::Image("DriftPanel").Size(280, 80).Pos(170, -10).Color(engine::Color(0, 0, 0, 0.2f)).RaycastTarget(false)
              .With<engine::RectMask2D>().Add(drift));

    ui::Node writer = ui::Text("Typewriter", GameLocalization::Get("txt_gallery_typewriter"), 30).Size(640, 50).Pos(0, -130);
    writer.With<TextWriterTool>();
    popup->Writer.Reset(writer.Get<TextWriterTool>());
    popup->WriterText.Reset(writer.Get<engine::Text>());
    c.Add(writer).Add(ChildButton(popup, "MoreBtn", "txt_btn_gallery_more", 0, -210));

    ui::Node fill = ui::Image("FillImage").Stretch().Color("#3FA34D").RaycastTarget(false);
    ui::Node percent = ui::Text("ProgressText", "0%", 26).Size(120, 40).Pos(0, 0).RaycastTarget(false);
    // The percentage is added after the fill so that the text stays readable on top of it.
    ui::Node bar = ui::Image("GyroBar").Size(520, 36).Pos(0, -330).Color("#4D4D4D").RaycastTarget(false).Add(fill).Add(percent);
    auto* fillImage = fill.Get<engine::Image>();
    // A fill needs a picture to cut; a plain colour would always show whole.
    fillImage->SetSprite(engine::Sprite::Generate("GyroBarFill", 8, 8, {255, 255, 255, 255}));
    fillImage->SetType(engine::Image::Type::Filled);
    fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage->SetFillAmount(0.0f);
    bar.With<GameProgressBar>([&](GameProgressBar& b) {
        b.ProgressFillImage.Reset(fillImage);
        b.ProgressText.Reset(percent.Get<engine::Text>());
    });
    popup->GyroBar.Reset(bar.Get<GameProgressBar>());
    // The manager sits on a node of its own inside the panel, so it lives and dies with the popup;
    // ProcessStart passes it to BarValue.
    ui::Node gyro = ui::Panel("GalleryGyro").With<Game::Gyro::GyroManager>();
    popup->Gyro.Reset(gyro.Get<Game::Gyro::GyroManager>());
    c.Add(bar).Add(gyro);

    // Closing does not pass through ClickChildBtn: this button is given the base popup's own close
    // name instead.
    c.Add(FrameUi::LabelledButton("CloseBtn", "txt_btn_close", JubPopupBase::BaseClosePop).Size(220, 80).Pos(0, -540));
    return parts.root.go();
}

}  // namespace

void ComponentGalleryPanel::RegisterTemplate() {
    // The check on PrefabPath stands for both templates, so the two have to be registered
    // together.
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, BuildPanel);
    engine::Resources::RegisterTemplate(EffectPath, BuildEffect);
}

void ComponentGalleryPanel::ProcessStart() {
    Instance.Reset(this);
    JubPopupBase::ProcessStart();
    if (Writer) Writer->SetIndex(0);
    // The manager is set before Init so that the value already has its source when it is started.
    BarValue.mManager = Gyro;
    // A local copy of the reference lets the callback check the bar by itself, without reaching
    // through the panel.
    engine::Ref<GameProgressBar> bar = GyroBar;
    BarValue.Init(kBarMax, kBarDefault, kBarSpeed, 0, true, [bar](float value) {
        if (GameProgressBar* b = bar.Get()) b->SetProgress(value);
    });
    // Shows the resting value at once instead of waiting for the first report from BarValue.
    if (GyroBar) GyroBar->SetProgress(kBarDefault);
}

// Placed while the popup still grows from nothing, the list would take its items' shrunken positions as
// the place to snap to.
void ComponentGalleryPanel::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    if (ListHelper) ListHelper->InitScroll(0);
}

int ComponentGalleryPanel::TypewriterLength() {
    // The count comes from the text's layout information, not from the length of the localized
    // string, whose bytes need not match its characters.
    return WriterText ? WriterText->textInfo().characterCount : 0;
}

int ComponentGalleryPanel::TypewriterShown() {
    // Each press of MoreBtn adds a whole TypeStep, which can pass the end of the text; with 30
    // characters and an index of 40 this gives 30.
    return Writer ? std::clamp(Writer->curIndex, 0, TypewriterLength()) : 0;
}

// Runs the action of the button with this name; a name without a branch does nothing. The first
// six buttons go to the vibration tool, the rest act on parts stored by BuildPanel, and those
// check that their part exists first.
void ComponentGalleryPanel::ClickChildBtn(const std::string& pName) {
    GameVibrationTool* haptics = GameVibrationTool::Instance();
    if (pName == "SoftBtn") {
        haptics->ShakeSoft();
    } else if (pName == "SuccessBtn") {
        haptics->ShakeSuccess();
    } else if (pName == "MediumBtn") {
        haptics->ShakeMedium();
    } else if (pName == "HeavyBtn") {
        haptics->ShakeHeavy();
    } else if (pName == "ParasBtn") {
        haptics->ShakeByParas(GameVibrationConfig::ComIntensity, GameVibrationConfig::ComSharpness, true, this,
                              kControllerId);
    } else if (pName == "PatternBtn") {
        // A pattern that cannot be loaded goes on as empty text rather than stopping the click.
        const std::string ahap = engine::Resources::LoadText(PatternPath).value_or("");
        haptics->PlayVibration(ahap, GameVibrationTool::AHAPtoRumbleWaveForm(ahap, 1.0f, 1.0f));
    } else if (pName == "PrevBtn" || pName == "NextBtn") {
        // ListIndex is written by the scroll helper's callback; while it is negative there is no
        // current item to step from, so the press is ignored.
        if (ListIndex >= 0 && ListHelper) ListHelper->MovePos(pName == "NextBtn" ? 1 : -1);
    } else if (pName == "MoreBtn") {
        if (!Writer) return;
        // A press after the end starts the text over from the first character; before that it
        // reveals TypeStep more.
        Writer->SetIndex(Writer->Finished ? 0 : Writer->curIndex + TypeStep);
    } else if (pName == "EffectBtn") {
        if (!EffectAnchor) return;
        // The effect rises by its lift from the point it is given; it should land on the anchor.
        const glm::vec3 at = EffectAnchor->position() - glm::vec3(0.0f, GameEiffectControl::Lift, 0.0f);
        // The first press creates the effect under the anchor and keeps it; later presses restart
        // that same object for as long as the reference holds, so repeated presses do not pile up
        // copies.
        if (Effect)
            Effect->StarUse(at, EffectSeconds);
        else
            Effect.Reset(GameEiffectControl::GetEffect(EffectPath, EffectAnchor.Get(), at, EffectSeconds));
    }
}

void ComponentGalleryPanel::DestroyPopup() {
    // The gyro value is cleared before the base class takes the popup down, so its callback is
    // detached while the panel's parts still exist.
    BarValue.Clear();
    JubPopupBase::DestroyPopup();
    // Instance is emptied only if it still refers to this panel; if another one has started in the
    // meantime, its entry must stay.
    if (Instance.Identity() == this) Instance.Reset();
}
