/*
 * Runs the loading screen, with a plain look for the first load and an animated one with a moving
 * band of pictures for later loads. Start picks a tip, collects the band and sets the look; Update
 * scrolls the band, while callers drive the progress, the start button and the two fade routines.
 * GameManager::WaitPrivacyTip is the gate shared with the rest of the game: it is raised while the
 * player still has to act and lowered by the start button, by ClosePopup or, on later loads, by
 * the closing of the notice.
 */
#include "game/frame/GameLoadingPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubVersionText.h"
#include "game/platform/JubAnalysisManager.h"

// The numbers of the tips not yet shown, shared by successive loading screens.
std::vector<int> GameLoadingPopup::TipIndexList;

namespace {

[[maybe_unused]] const bool g_reset = [] {
    // Static data outlives the popup, so a static reset has to empty the list for the tips to
    // begin anew.
    engine::RegisterStaticReset([] { GameLoadingPopup::TipIndexList.clear(); });
    return true;
}();

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void GameLoadingPopup::Start() {
    // The popup has to survive the scene change it covers. On later loads EndLoadingAnim can
    // destroy it afterwards.
    engine::DontDestroyOnLoad(gameObject());

    // Tips are drawn without repeats: a shown number is erased, and the list is refilled only once
    // it is empty. With three tips, three screens in a row show three different ones before any
    // returns.
    if (TipIndexList.empty())
        for (int i = 1; i <= TotalTipCount; ++i) TipIndexList.push_back(i);
    if (!TipIndexList.empty()) {
        // Using the result as an index relies on Range leaving out its upper end: three entries
        // give 0, 1 or 2.
        const int at = engine::Random::Range(0, static_cast<int>(TipIndexList.size()));
        shownTip_ = GameLocalization::Get(engine::Format(TipKey, TipIndexList[at]));
        TipIndexList.erase(TipIndexList.begin() + at);
        if (TipText) TipText->SetText(shownTip_);
    }

    if (MoveRoot) {
        // One offset serves the whole band, so it starts at a different place each time while the
        // pictures keep their spacing.
        const float offset = engine::Random::Range(-BandOffsetRange, BandOffsetRange);
        ChildTrans.clear();
        for (int i = 0; i < MoveRoot->childCount(); ++i) {
            engine::Transform* child = MoveRoot->GetChild(i);
            ChildTrans.emplace_back(child);
            child->Translate({offset, 0.0f, 0.0f});
        }
    }

    SetActive(CADPABtn, true);
    SetActive(StartGameBtn, false);
    SetProgress(0.0f);

    // The look is decided once, here, so IsFirstLoading has to be set before Start runs. The first
    // load also raises the gate at once, and it stays up until the start button or ClosePopup
    // lowers it.
    if (IsFirstLoading) {
        if (AnimCanvas) AnimCanvas->SetAlpha(0.0f);
        if (NormalCanvas) NormalCanvas->SetAlpha(1.0f);
        GameManager::WaitPrivacyTip = true;
    } else {
        if (AnimCanvas) AnimCanvas->SetAlpha(1.0f);
        if (NormalCanvas) NormalCanvas->SetAlpha(0.0f);
    }
}

void GameLoadingPopup::Update() {
    const float dt = engine::Time::deltaTime();
    LoadingTimer += dt;
    for (auto& child : ChildTrans) {
        if (!child) continue;
        // A picture past the left limit jumps back to the right instead of scrolling in this
        // frame. The others move by speed times frame time, so the pace does not depend on the
        // frame rate.
        if (child->localPosition().x < BandWrapX)
            child->Translate({BandWrapJump, 0.0f, 0.0f});
        else
            child->Translate({-MoveSpeed * dt, 0.0f, 0.0f});
    }
}

void GameLoadingPopup::SetProgress(float pFill) {
    if (FillImage) FillImage->SetFillAmount(pFill);
    // The cast drops the fraction, so 0.567 shows as 56% and 100% appears only when the fill
    // reaches 1.
    if (ProgressTxt) ProgressTxt->SetText(engine::Format("{0}%", static_cast<int>(pFill * 100.0f)));
}

void GameLoadingPopup::ShowStartButton() {
    SetActive(wheelAnim, false);
    if (FillImage) {
        // The bar is reached as the parent of the fill, and hiding it hides both. It has to go
        // because the template puts the start button at the same place.
        if (engine::Transform* bar = FillImage->transform()->parent()) bar->gameObject()->SetActive(false);
    }
    SetActive(StartGameBtn, true);
}

void GameLoadingPopup::HideWheelAndRating() {
    SetActive(wheelAnim, false);
    SetActive(CADPABtn, false);
}

engine::Routine GameLoadingPopup::StartLoadingAnim() {
    // The first load has no fade, so a caller waiting on this routine goes on without the delay.
    if (IsFirstLoading) co_return;
    // The "Start" look: the animated canvas fades in over the animation's length.
    if (AnimCanvas) engine::Tween::Alpha(AnimCanvas.Get(), 1.0f, AnimLength).From(0.0f);
    co_await engine::NextFrame();
    // The wait is counted in time and not tied to the tween's end, so it also passes when
    // AnimCanvas is unset.
    co_await engine::Seconds(AnimLength + WaitMoreTime);
}

engine::Routine GameLoadingPopup::EndLoadingAnim(bool pDestroy) {
    // Returning here skips the Destroy as well, so pDestroy has no effect on the first load.
    if (IsFirstLoading) co_return;
    if (AnimCanvas) engine::Tween::Alpha(AnimCanvas.Get(), 0.0f, AnimLength);
    co_await engine::NextFrame();
    co_await engine::Seconds(AnimLength + WaitMoreTime);
    if (pDestroy) engine::Destroy(gameObject());
}

void GameLoadingPopup::ClickChildBtn(const std::string& pName) {
    if (pName != StartBtn) return;
    JubAnalysisManager::SendEvent("Tap_start_game");
    GameManager::WaitPrivacyTip = false;
}

void GameLoadingPopup::ClosePopup() {
    GameManager::WaitPrivacyTip = false;
}

void GameLoadingPopup::ShowCADPAPopup() {
    GameManager::WaitPrivacyTip = true;
    engine::StartRoutine(this, WaitCADPAPopup());
}

engine::Routine GameLoadingPopup::WaitCADPAPopup() {
    // The Ref turns null when the dialog's object is destroyed, which is how the loop below learns
    // that the notice was closed. Without a template it is null from the start and the loop is
    // skipped.
    engine::Ref<engine::GameObject> notice;
    if (engine::Resources::Load<engine::Template>(CADPAPopupPath))
        notice.Reset(JubDialogManager::CreateNewDialog(CADPAPopupPath, true));
    while (notice) co_await engine::NextFrame();
    // On the first load the gate stays up after the notice closes, because the player still has to
    // press the start button.
    if (!IsFirstLoading) GameManager::WaitPrivacyTip = false;
}

namespace {
// Above every other canvas.
constexpr int kLoadingSortingOrder = 1000;
constexpr const char* kBackground = "#1F2433";
constexpr const char* kFillColor = "#F5B82E";
constexpr const char* kTextColor = "#E6E6E6";
constexpr int kBandPictures = 4;
}  // namespace

void GameLoadingPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = FrameUi::OverlayCanvas("GameLoadingPopup", kLoadingSortingOrder);
        auto* popup = root.go()->AddComponent<GameLoadingPopup>();

        // The plain look of the first load, and the animated look of later loads with its band.
        ui::Node normal = ui::Image("NormalCanvas").Stretch().Color(kBackground).Alpha(1.0f);
        ui::Node band = ui::Panel("MoveRoot").Size(768, 300).Pos(0, 250);
        // The four pictures are centred at -750, -250, 250 and 750. At a width of 460 and a step
        // of 500, this leaves a gap of 40 between neighbours.
        for (int i = 0; i < kBandPictures; ++i)
            band.Add(ui::Image("Picture" + std::to_string(i))
                         .Size(460, 280)
                         .Pos(-750.0f + 500.0f * i, 0)
                         .Color(engine::Color{0.4f + 0.1f * i, 0.5f, 0.6f, 1.0f})
                         .RaycastTarget(false));
        ui::Node anim = ui::Image("AnimCanvas").Stretch().Color(kBackground).Alpha(1.0f).Add(band);

        ui::Node fill = ui::Image("FillImage").Stretch().Color(kFillColor);
        ui::Node bar = ui::Image("Bar").Size(600, 36).Pos(0, -300).Color("#4D4D4D").Add(fill);
        ui::Node progress = ui::Text("ProgressTxt", "0%", 30).Pos(0, -215).Color(kTextColor);
        ui::Node tip = ui::Text("TipText", "", 26).Size(700, 80).Pos(0, -380).Wrap().Color(kTextColor);
        ui::Node wheel =
            ui::Image("wheelAnim").Size(80, 80).Pos(320, -560).Color(kFillColor).RaycastTarget(false);
        // Shares its position with the progress bar and stays inactive until ShowStartButton swaps
        // the two.
        ui::Node start = FrameUi::LabelledButton(StartBtn, "txt_btn_start").Size(320, 110).Pos(0, -300).Active(false);
        start.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(StartBtn); });
        ui::Node rating = FrameUi::GameButton("CADPABtn", "12+").Size(120, 120).Pos(-300, 600);
        rating.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ShowCADPAPopup(); });
        ui::Node version = ui::Text("VersionText", "", 22).Size(300, 30).Pos(0, -640).Color(kTextColor).RaycastTarget(false)
                               .With<JubVersionText>();
        // Later children are drawn over earlier ones, so the two full-screen backgrounds come
        // first and the controls lie above both looks.
        root.Add(normal).Add(anim).Add(bar).Add(progress).Add(tip).Add(wheel).Add(start).Add(rating).Add(version);

        auto* fillImage = fill.Get<engine::Image>();
        // The fill amount shows only on an image of the Filled type. With the horizontal method an
        // amount of 0.5 draws half of the bar's width.
        fillImage->SetType(engine::Image::Type::Filled);
        fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
        fillImage->SetFillAmount(0.0f);
        popup->FillImage.Reset(fillImage);
        popup->NormalCanvas.Reset(normal.Get<engine::CanvasGroup>());
        popup->AnimCanvas.Reset(anim.Get<engine::CanvasGroup>());
        popup->MoveRoot.Reset(band.rect());
        popup->ProgressTxt.Reset(progress.Get<engine::Text>());
        popup->TipText.Reset(tip.Get<engine::Text>());
        popup->wheelAnim.Reset(wheel.go());
        popup->StartGameBtn.Reset(start.go());
        popup->CADPABtn.Reset(rating.go());
        return root.go();
    });
}
