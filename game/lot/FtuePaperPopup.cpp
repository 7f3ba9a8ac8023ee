/*
 * Shows a newspaper that spins in over a dark background, with a tip that can be faded in and out.
 * The animation methods each start their own tweens and return at once, so the caller sets their
 * order and timing. A tap on the background ends in Press, which records it in Pressed.
 * RegisterTemplate builds the object tree and connects the parts these methods act on.
 */
#include "game/lot/FtuePaperPopup.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/platform/JubAnalysisManager.h"

namespace {
// One full turn, so the paper ends upright, looking as it would at 0 degrees.
constexpr float kTurnDegrees = -360.0f;
}  // namespace

void FtuePaperPopup::SpinIn() {
    if (!Paper) return;
    engine::Transform* paper = Paper.Get();
    // Scale and angle are reset first, so a repeated call starts from the same pose.
    paper->SetLocalScale(glm::vec3(0.0f));
    paper->SetLocalEulerAngles(glm::vec3(0.0f));
    engine::Tween::Scale(paper, 1.0f, SpinInTime).SetEase(engine::Ease::OutQuad);
    engine::Ref<engine::Transform> ref(paper);
    // The angle is tweened as a plain number because -360 and 0 are the same rotation, which
    // leaves no turn to make between them. Both tweens share time and ease and stay in step:
    // halfway through, OutQuad is at 0.75, so the scale is 0.75 and the angle -270.
    engine::Tween::Value(this, 0.0f, kTurnDegrees, SpinInTime, [ref](float angle) {
        // The tween is started on the popup but turns the paper, so the paper's own reference is
        // checked at every step.
        if (ref) ref->SetLocalEulerAngles({0.0f, 0.0f, angle});
    }).SetEase(engine::Ease::OutQuad);
}

void FtuePaperPopup::ShowTip(bool show) {
    if (Tip) engine::Tween::Alpha(Tip.Get(), show ? 1.0f : 0.0f, TipFadeTime);
}

void FtuePaperPopup::Fold() {
    if (Paper) engine::Tween::Scale(Paper.Get(), 0.0f, FoldTime).SetEase(engine::Ease::InBack);
}

// Fades the background with its caption; paper and tip are its siblings, not its children, and
// have Fold and ShowTip.
void FtuePaperPopup::FadeOut() {
    if (Background) engine::Tween::Alpha(Background.Get(), 0.0f, FadeOutTime);
}

void FtuePaperPopup::Press() {
    // Only the first press sends the event; later taps change nothing.
    if (Pressed) return;
    Pressed = true;
    JubAnalysisManager::SendEvent(PressEvent);
}

bool FtuePaperPopup::TipShown() const {
    // During a fade the answer flips at the halfway point; an alpha of exactly 0.5 still counts as
    // hidden.
    return Tip && Tip->alpha() > 0.5f;
}

void FtuePaperPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Panel("Ftue_PaperPopup").Stretch();
        auto* popup = root.go()->AddComponent<FtuePaperPopup>();
        engine::Ref<FtuePaperPopup> ref(popup);

        ui::Node bg = ui::Image(BgBtn).Stretch().Color(engine::Color{0.0f, 0.0f, 0.0f, 0.75f}).Alpha(1.0f);
        // The button has to be added before WireClick is called on it below.
        bg.With<JubCommButtonView>([](JubCommButtonView& b) { b.buttonName = BgBtn; });
        // The background takes the tap anywhere; its caption sits at the bottom edge.
        bg.Add(ui::Text("Caption", GameLocalization::Get("txt_btn_ftue_paper"), 24)
                   .Size(400, 40)
                   .Pos(0, -630)
                   .Color("#CCCCCC")
                   .RaycastTarget(false));
        bg.Get<JubCommButtonView>()->WireClick(popup, [ref] {
            if (ref) ref->Press();
        });

        ui::Node headline =
            ui::Text("Headline", GameLocalization::Get("txt_ftue_paper_headline"), 44).Size(560, 120).Pos(0, 230).Wrap().Color("#1A1A1A");
        ui::Node story =
            ui::Text("Story", GameLocalization::Get("txt_ftue_paper_story"), 28).Size(560, 360).Pos(0, -60).Wrap().Color("#333333");
        ui::Node paper = ui::Image("Paper").Size(640, 640).Color("#F2EBD9").RaycastTarget(false).Add(headline).Add(story);

        // Starts fully transparent, so the tip stays unseen until ShowTip(true).
        ui::Node tip = ui::Text("Tip", GameLocalization::Get("txt_ftue_paper_tip"), 30)
                           .Size(600, 60)
                           .Pos(0, -420)
                           .Color(engine::Color::white())
                           .RaycastTarget(false)
                           .Alpha(0.0f);

        root.Add(bg).Add(paper).Add(tip);
        popup->Background.Reset(bg.Get<engine::CanvasGroup>());
        popup->Paper.Reset(paper.go()->transform());
        popup->Tip.Reset(tip.Get<engine::CanvasGroup>());
        return root.go();
    });
}
