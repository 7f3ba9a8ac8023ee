/*
 * Plays a short celebration in which a star grows, stays and shrinks, after which the popup closes
 * itself. ProcessStart hides the star and the close button, and ProcessShowFinished then runs the
 * sequence, so nothing moves until the popup has finished showing.
 */
#include "game/market/GameFiveStarCarTipPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/market/GameBuySceneManager.h"

namespace {
constexpr float kGrowTime = 0.3f;
// Counted from the start of the sequence, not from the end of the growth. It has to stay above
// kGrowTime, or both tweens would scale the star at once.
constexpr float kStayTime = 2.0f;
}  // namespace

void GameFiveStarCarTipPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    if (FiveStar) FiveStar->transform()->SetLocalScale(glm::vec3(0.0f));
    if (CloseBtn) CloseBtn->SetActive(false);
}

void GameFiveStarCarTipPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    if (JubSoundManager* sound = JubSoundManager::Instance()) sound->PlaySound("_Sounds/LevleUp_01", SoundLayer::Main);
    if (!FiveStar) return;
    engine::Ref<GameFiveStarCarTipPopup> self(this);
    // The close button appears only once the star has its full size, after 0.3 seconds.
    engine::Tween::Scale(FiveStar->transform(), 1.0f, kGrowTime).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (self && self->CloseBtn) self->CloseBtn->SetActive(true);
    });
    // Both tweens are started together and the delay keeps them apart: shrinking runs from 2.0 to
    // 2.3 seconds, and its end closes the popup.
    engine::Tween::Scale(FiveStar->transform(), 0.0f, kGrowTime).SetDelay(kStayTime).OnComplete([self] {
        if (self) self->ClosePopup();
    });
}

void GameFiveStarCarTipPopup::ClickChildBtn(const std::string& pName) {
    if (pName == CloseBtnName) ClosePopup();
}

void GameFiveStarCarTipPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(GameBuySceneManager::FiveStarPopupPath, [] {
        auto parts = FrameUi::PopupFrame("GameFiveStarCarTipPopup", 600, 500);
        auto* popup = parts.root.go()->AddComponent<GameFiveStarCarTipPopup>();
        popup->popupKey = "GameFiveStarCarTipPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        // The text is a child of the star, so it scales along with it.
        ui::Node star = ui::Image("FiveStar").Size(400, 200).Pos(0, 60).Color("#F5B82E").RaycastTarget(false)
                            .Add(ui::Text("FiveStarText", GameLocalization::Get("txt_market_five_star"), 48));
        ui::Node close = FrameUi::LabelledButton(CloseBtnName, "txt_btn_market_close").Size(200, 80).Pos(0, -170);
        close.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(CloseBtnName); });
        parts.content.Add(star).Add(close);
        popup->FiveStar.Reset(star.go());
        popup->CloseBtn.Reset(close.go());
        return parts.root.go();
    });
}
