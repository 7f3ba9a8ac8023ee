/*
 * Builds a framed popup of four tips with one close button, and asks the lot's canvases to move
 * aside and return. Opening and closing each check the current scene, so elsewhere no canvas move
 * is sent. The texts are looked up while the template is built; ProcessStart only adds the
 * backdrop colour and the canvas moves.
 */
#include "game/progression/GameLevelUpgradeTipsPopup.h"

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/LotUi.h"

namespace {
constexpr const char* kTopCenterCanvas = "TopCenter_1";
constexpr float kSlideTime = 0.2f;
// Black at 240 of 255.
const engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 240.0f / 255.0f};
constexpr const char* kTipKeys[] = {"txt_leveltips_1", "txt_leveltips_2", "txt_leveltips_3", "txt_leveltips_4"};

bool OnTheLot() { return GameManager::CurSceneIndex == static_cast<int>(SceneId::CarsSell); }

void MoveCanvas(const char* name, bool show) {
    if (JubEvents::MoveCanvasAc.HasHandlers()) JubEvents::MoveCanvasAc(name, show, kSlideTime);
}
}  // namespace

void GameLevelUpgradeTipsPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    if (OnTheLot()) {
        // The order counts: everything is sent away first, then the top centre canvas alone is
        // called back; the other way round it would leave with the rest.
        MoveCanvas(JubKeys::AllCanvas, false);
        MoveCanvas(kTopCenterCanvas, true);
    }
    if (bgCanvas)
        if (auto* image = bgCanvas->GetComponent<engine::Image>()) image->SetColor(kBackdrop);
}

void GameLevelUpgradeTipsPopup::ClosePopup() {
    // While handleBackEvent is false nothing happens at all, so the canvases are not called back
    // for a close that did not start.
    if (!handleBackEvent) return;
    JubPopupBase::ClosePopup();
    if (OnTheLot()) MoveCanvas(JubKeys::AllCanvas, true);
}

void GameLevelUpgradeTipsPopup::ClickChildBtn(const std::string& pName) {
    if (pName == CloseBtn) ClosePopup();
}

void GameLevelUpgradeTipsPopup::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameLevelUpgradeTipsPopup>("GameLevelUpgradeTipsPopup", 660, 760);
        parts.content.Add(LotUi::Label("TitleTxt", GameLocalization::Get("txt_leveltips_title"), 38, 0, 300, 600));
        // The labels land at 180, 80, -20 and -120, above the close button at -300; a fifth key
        // would land at -220.
        float y = 180;
        for (const char* key : kTipKeys) {
            parts.content.Add(LotUi::Label(key, GameLocalization::Get(key), 26, 0, y, 600).Wrap());
            y -= 100;
        }
        parts.content.Add(LotUi::ChildButton(popup, CloseBtn, "txt_btn_task_close", 0, -300));
        return parts.root.go();
    });
}
