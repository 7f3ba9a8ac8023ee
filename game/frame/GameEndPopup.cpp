/*
 * Animates the download button of the end popup and registers the popup's template. The button has
 * no size at ProcessStart, springs up to PopScale once the popup is fully shown, and then Breathe
 * keeps itself going, each finished tween starting the opposite one.
 */
#include "game/frame/GameEndPopup.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"

void GameEndPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    // Zero scale hides the button while the popup is still opening, and it is the size from which
    // the pop in ProcessShowFinished grows.
    if (DownloadBtn) DownloadBtn->transform()->SetLocalScale(glm::vec3(0.0f));
}

void GameEndPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    if (CeffiParticle) CeffiParticle->Play();
    if (!DownloadBtn) return;
    // The tween may finish after the popup is gone, so the callback tests a Ref instead of relying
    // on this.
    engine::Ref<GameEndPopup> self(this);
    // OutBack overshoots before it settles, so the button briefly passes 0.9 and comes to rest
    // there, at the low end of the breathing. That is why the first breath goes up.
    engine::Tween::Scale(DownloadBtn->transform(), PopScale, PopTime).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (self) self->Breathe(true);
    });
}

// Between 0.9 and 1, a second each way, for as long as the popup lives.
void GameEndPopup::Breathe(bool pUp) {
    if (!DownloadBtn) return;
    engine::Ref<GameEndPopup> self(this);
    engine::Tween::Scale(DownloadBtn->transform(), pUp ? 1.0f : PopScale, BreathTime).OnComplete([self, pUp] {
        if (self) self->Breathe(!pUp);
    });
}

void GameEndPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameEndPopup", 640, 600);
        auto* popup = parts.root.go()->AddComponent<GameEndPopup>();
        popup->popupKey = "GameEndPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        // The particles must not start on their own, because ProcessShowFinished plays them when
        // the popup is fully open.
        ui::Node particle = ui::Panel("CeffiParticle").Size(10, 10).Pos(0, 200).With<engine::ParticleSystem>([](engine::ParticleSystem& p) { p.playOnAwake = false; });
        ui::Node download = FrameUi::LabelledButton("DownloadBtn", "txt_btn_end_download").Size(300, 100).Pos(0, -80);
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_task_close", BaseClosePop).Size(220, 80).Pos(0, -230);
        parts.content.Add(ui::Text("TitleTxt", GameLocalization::Get("txt_end_title"), 36).Size(560, 120).Pos(0, 150).Wrap())
            .Add(particle)
            .Add(download)
            .Add(close);
        popup->DownloadBtn.Reset(download.go());
        popup->CeffiParticle.Reset(particle.Get<engine::ParticleSystem>());
        return parts.root.go();
    });
}
