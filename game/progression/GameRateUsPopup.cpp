/*
 * Asks the player for a star rating, stores it and shows an answer or closes. A star tap only
 * switches star objects on and off; the rating is read from those objects in CheckStars() when
 * Submit is tapped. Fewer than five stars lead to the answer panel, five go through TryReview()
 * straight to closing. Once the popup has finished showing, its back handling is off, so each way
 * out runs through CloseForGood(), which turns it on again first.
 */
#include "game/progression/GameRateUsPopup.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/lot/LotUi.h"
#include "game/platform/JubAnalysisManager.h"

engine::Ref<GameRateUsPopup> GameRateUsPopup::Instance;

namespace {
// Registers, during static initialization, the callback that clears Instance; the variable itself
// is never read.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameRateUsPopup::Instance.Reset(); });
    return true;
}();

constexpr const char* kShowEvent = "RateUsPopupShow";
constexpr const char* kStarEvent = "RateUsStar";
constexpr const char* kReviewLog = "展示系统评价五星!";
// These two are positions in UiPanels and must match the order in which RegisterTemplate() fills
// it.
constexpr size_t kStarPanel = 0;
constexpr size_t kAnswerPanel = 1;
}  // namespace

// Asks only at exactly AskLevel: a call with 3 opens nothing, even if none was made with 2. A
// stored rating above 0 stops the request as well.
void GameRateUsPopup::Create(int pLv) {
    if (engine::Runtime::Current().device().platform == engine::Platform::Android) return;
    if (pLv == AskLevel && StoredStars() <= 0) JubDialogManager::CreateNewDialog(PrefabPath);
}

int GameRateUsPopup::StoredStars() { return engine::Prefs::GetInt(StarCountKey, 0); }

// Counts the active star objects, so the display itself holds the choice and there is no separate
// number to keep in step. Null entries don't count.
int GameRateUsPopup::LitStars() const {
    return static_cast<int>(std::count_if(StarUis.begin(), StarUis.end(), [](const auto& s) { return s && s->activeSelf(); }));
}

void GameRateUsPopup::ProcessStart() {
    Instance.Reset(this);
    JubPopupBase::ProcessStart();
    JubAnalysisManager::SendEvent(kShowEvent);
    ShowPanel(kStarPanel);
}

void GameRateUsPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    // Neither the back key nor the generic close takes it away: only its own buttons do.
    handleBackEvent = false;
}

// Switches every panel, so exactly the one at the index stays on; an index past the end hides them
// all.
void GameRateUsPopup::ShowPanel(size_t index) {
    for (size_t i = 0; i < UiPanels.size(); ++i)
        if (UiPanels[i]) UiPanels[i]->SetActive(i == index);
}

// Other names, TapStar included, are ignored and not passed to the base popup. The star's own
// click handler has already done its work by then.
void GameRateUsPopup::ClickChildBtn(const std::string& pName) {
    if (pName == SubmitBtn) {
        CheckStars();
    } else if (pName == CloseBtn) {
        TapClose = true;
        CloseForGood();
    }
}

// Does nothing once a close button was tapped, so a submit arriving while the popup closes stores
// no rating. Submitting with no star lit stores 0, which StoredStars() can't tell from no rating,
// and leads to the answer panel.
void GameRateUsPopup::CheckStars() {
    if (TapClose) return;
    const int n = LitStars();
    engine::Prefs::SetInt(StarCountKey, n);
    // Hiding this panel takes the stars and the Submit button away with it, so the rating can't be
    // changed or sent again while the popup closes.
    if (kStarPanel < UiPanels.size() && UiPanels[kStarPanel]) UiPanels[kStarPanel]->SetActive(false);
    if (n < MaxStars) {
        ShowPanel(kAnswerPanel);
        JubAnalysisManager::SendEventByDic(kStarEvent, {{"Count", std::to_string(n)}});
        return;
    }
    TryReview();
    JubAnalysisManager::SendEventByDic(kStarEvent, {{"Count", std::to_string(MaxStars)}});
    CloseForGood();
}

void GameRateUsPopup::TryReview() {
    // No review page is opened on a device; the editor only notes it.
    if (engine::Runtime::Current().device().platform == engine::Platform::Editor) engine::Log(kReviewLog);
}

void GameRateUsPopup::TryForceClose() { CloseForGood(); }

// ProcessShowFinished() turned handleBackEvent off to keep the popup up, so it has to be on again
// before ClosePopup() is called.
void GameRateUsPopup::CloseForGood() {
    handleBackEvent = true;
    ClosePopup();
}

// ---- Template -------------------------------------------------------------------------------------

namespace {
engine::ui::Node Button(GameRateUsPopup* popup, const std::string& name, const char* labelKey, float x, float y) {
    return LotUi::ChildButton(popup, name, labelKey, x, y);
}

// Five stars; a tap lights the stars up to the tapped one.
engine::ui::Node BuildStars(GameRateUsPopup* popup) {
    namespace ui = engine::ui;
    ui::Node row = ui::Panel("Stars").Size(600, 110).Pos(0, 40);
    // The click handlers hold this reference and test it before use, so a tap that comes after the
    // popup is gone does nothing.
    engine::Ref<GameRateUsPopup> ref(popup);
    for (int k = 1; k <= GameRateUsPopup::MaxStars; ++k) {
        // The lit star lies over the button but takes no taps, so a star that is already lit can
        // still be tapped to lower the rating.
        ui::Node lit = ui::Image("StarOn", "Icons/ico_rate_star_on").Size(96, 96).RaycastTarget(false).Active(false);
        ui::Node star = FrameUi::GameButton(engine::Format("Star{0}", k), "", GameRateUsPopup::TapStar)
                            .Sprite("Icons/ico_rate_star_off").Size(100, 100).Pos(-240.0f + 120.0f * static_cast<float>(k - 1), 0)
                            .Add(lit);
        // Star k lights the indices below k and clears the rest: with k = 3, indices 0, 1 and 2 go
        // on, 3 and 4 go off, and LitStars() gives 3. This relies on StarUis being filled in the
        // order of k.
        star.Get<JubCommButtonView>()->WireClick(popup, [ref, k] {
            if (!ref) return;
            for (size_t i = 0; i < ref->StarUis.size(); ++i)
                if (ref->StarUis[i]) ref->StarUis[i]->SetActive(static_cast<int>(i) < k);
            ref->ClickChildBtn(GameRateUsPopup::TapStar);
        });
        row.Add(star);
        popup->StarUis.emplace_back(lit.go());
    }
    return row;
}
}  // namespace

void GameRateUsPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameRateUsPopup>("GameRateUsPopup", 680, 620);
        ui::Node choice = ui::Panel("StarPanel").Stretch()
                              .Add(LotUi::Label("TitleTxt", GameLocalization::Get("txt_rate_title"), 38, 0, 220, 600))
                              .Add(LotUi::Label("AskTxt", GameLocalization::Get("txt_rate_ask"), 26, 0, 150, 600))
                              .Add(BuildStars(popup))
                              .Add(Button(popup, SubmitBtn, "txt_btn_rate_submit", 150, -180))
                              .Add(Button(popup, CloseBtn, "txt_btn_rate_later", -150, -180));
        // Its button has the same name as the "later" button of the first panel, so both end in
        // the same close branch of ClickChildBtn().
        ui::Node answer = ui::Panel("AnswerPanel").Stretch().Active(false)
                              .Add(LotUi::Label("ThanksTxt", GameLocalization::Get("txt_rate_thanks"), 30, 0, 80, 600))
                              .Add(Button(popup, CloseBtn, "txt_btn_rate_ok", 0, -180));
        ui::Node review = ui::Panel("ReviewPanel").Stretch().Active(false)
                              .Add(LotUi::Label("ReviewTxt", GameLocalization::Get("txt_rate_review"), 30, 0, 80, 600));
        parts.content.Add(choice).Add(answer).Add(review);
        // The order sets the indices that ShowPanel() uses: 0 for the stars, 1 for the answer.
        for (const ui::Node& panel : {choice, answer, review}) popup->UiPanels.emplace_back(panel.go());
        return parts.root.go();
    });
}
