/*
 * Shows a real-name notice that stops game time while it is open and ends by closing or by
 * quitting the game. RegisterTemplate has to run before Create, which loads the template and hands
 * over the text. Start freezes time and joins the back-event service, and OnDestroy undoes both.
 * Clicks arrive in ClickChildBtn; the answer of the real-name check either quits or raises the
 * static ShouldClosePop, which Update turns into the popup's destruction.
 */
#include "game/platform/AntiAddiInfoPopup.h"

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubBackEventService.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/platform/JubPlatformSdkManager.h"

bool AntiAddiInfoPopup::ShouldClosePop = false;

namespace {

// Initialising this constant is what registers the reset; its value is never read. Without the
// reset, a flag left true would close the next popup on its first Update.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { AntiAddiInfoPopup::ShouldClosePop = false; });
    return true;
}();

// Above every other canvas, the loading screen included.
constexpr int kSortingOrder = 2000;

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace

int AntiAddiInfoPopup::AdultState() {
    return engine::Prefs::GetInt(AdultStateKey, 0);
}

std::string AntiAddiInfoPopup::AdultTime() {
    // Used when no time is stored or the stored text cannot be parsed: exactly one day before now.
    // Parsing and printing again gives both cases the same format.
    const engine::DateTime fallback = engine::Clock::Now().AddDays(-1);
    if (!engine::Prefs::HasKey(AdultTimeKey)) return fallback.ToString();
    return engine::DateTime::Parse(engine::Prefs::GetString(AdultTimeKey), fallback).ToString();
}

AntiAddiInfoPopup* AntiAddiInfoPopup::Create(const std::string& pInfo) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    auto* go = engine::Instantiate(prefab);
    auto* popup = go ? go->GetComponent<AntiAddiInfoPopup>() : nullptr;
    // Start reads this text for its log line and then replaces it with the fixed localized one, so
    // pInfo is not what stays on screen.
    if (popup && popup->DesText) popup->DesText->SetText(pInfo);
    return popup;
}

void AntiAddiInfoPopup::Start() {
    const std::string given = DesText ? DesText->text() : std::string();
    engine::Log("RealName 出自定义弹窗222 " + given + "  " + std::to_string(AdultState()) + "  " + AdultTime());
    engine::Time::SetTimeScale(0.0f);
    JubBackEventService::Register(this);
    // Remembered so that OnDestroy does not unregister a popup whose Start never ran.
    registered_ = true;
    if (DesText) DesText->SetText(GameLocalization::Get(FixedTextKey));
    if (RealNameBtn) RealNameBtn->SetActive(false);
}

void AntiAddiInfoPopup::Update() {
    if (!ShouldClosePop) return;
    // Cleared before the destroy, because the flag is shared by all popups and would otherwise
    // close the next one too.
    ShouldClosePop = false;
    engine::Destroy(gameObject());
}

void AntiAddiInfoPopup::OnDestroy() {
    engine::Log("RealName 出自定义弹窗关闭333 ");
    // Without this the game would stay frozen after the popup has gone.
    engine::Time::SetTimeScale(1.0f);
    if (registered_) JubBackEventService::Unregister(this);
    registered_ = false;
}

void AntiAddiInfoPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "CloseBtn") {
        Quit();
    } else if (pName == "RealNameBtn") {
        // The answer may come after the popup is destroyed, so the callbacks hold a Ref and test
        // it instead of using a bare this.
        engine::Ref<AntiAddiInfoPopup> self(this);
        engine::PublisherSdk::Get().CheckRealName(
            [self](bool verified, bool adult) {
                if (self) self->OnCheckSuccess(verified, adult);
            },
            [self](int code, const std::string& message) {
                if (self) self->OnCheckFailed(code, message);
            });
    }
}

void AntiAddiInfoPopup::OnCheckSuccess(bool pIsRealNameVerified, bool pIsAdult) {
    engine::Log(std::string("RealName AntiAddiInfoPopup tResAc ") + BoolText(pIsRealNameVerified) + " " +
                BoolText(pIsAdult));
    // Only pIsAdult decides. A player who is verified but not an adult, (true, false), goes to
    // Quit; pIsRealNameVerified is just logged.
    if (pIsAdult) {
        ShouldClosePop = true;
    } else {
        Quit();
    }
}

// Every error code leads to Quit; the code and message serve the log alone.
void AntiAddiInfoPopup::OnCheckFailed(int pErrorCode, const std::string& pErrMsg) {
    engine::Log("RealName AntiAddiInfoPopup tFailAc " + std::to_string(pErrorCode) + "  " + pErrMsg);
    Quit();
}

void AntiAddiInfoPopup::Quit() {
    // Does nothing while no platform manager exists.
    if (JubPlatformSdkManager::Instance) JubPlatformSdkManager::Instance->Exit();
}

void AntiAddiInfoPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node canvas = FrameUi::OverlayCanvas("AntiAddiInfoPopup", kSortingOrder);
        auto* popup = canvas.go()->AddComponent<AntiAddiInfoPopup>();
        engine::Ref<AntiAddiInfoPopup> ref(popup);
        // The name passed here must match a branch in ClickChildBtn, or the click has no effect.
        // It is captured by value, since the handler outlives this builder.
        auto wire = [popup, ref](ui::Node& button, const std::string& name) {
            button.Get<JubCommButtonView>()->WireClick(popup, [ref, name] {
                if (ref) ref->ClickChildBtn(name);
            });
        };
        ui::Node realName = FrameUi::LabelledButton("RealNameBtn", "txt_btn_realname").Size(260, 90).Pos(-150, -180);
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_quit").Size(260, 90).Pos(150, -180);
        wire(realName, "RealNameBtn");
        wire(close, "CloseBtn");
        ui::Node title = ui::Text("titleText", GameLocalization::Get("txt_antiaddi_title"), 40)
                             .Size(580, 70)
                             .Pos(0, 180)
                             .Color("#333333");
        ui::Node des = ui::Text("DesText", "", 30).Size(580, 180).Pos(0, 20).Color("#333333");
        ui::Node panel = ui::Image("Content").Size(640, 520).Color("#FFFFFF").Add(title).Add(des).Add(realName).Add(close);
        canvas.Add(ui::Backdrop("Bg")).Add(panel);
        // Create and Start reach the button and the text through these references and skip
        // whichever is not set.
        popup->RealNameBtn.Reset(realName.go());
        popup->titleText.Reset(title.Get<engine::Text>());
        popup->DesText.Reset(des.Get<engine::Text>());
        return canvas.go();
    });
}
