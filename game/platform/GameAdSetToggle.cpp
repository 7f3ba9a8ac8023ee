/*
 * Keeps the personalised-ads choice in the prefs and mirrors it in two pictures and the publisher
 * SDK. The widget holds no copy of the choice: a click writes the opposite of the stored value,
 * then UpdateState reads it back and applies it, the same step that Start runs.
 */
#include "game/platform/GameAdSetToggle.h"

#include "engine/core/GameObject.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"

// A choice that was never stored counts as on, since the default is 1; a stored number other than
// 1 reads as off.
bool GameAdSetToggle::EnablePersonalizedAds() {
    return engine::Prefs::GetInt(EnableKey, 1) == 1;
}

// Writes the pref only. The pictures and the SDK follow at the next UpdateState, so a click runs
// that straight after.
void GameAdSetToggle::SetEnablePersonalizedAds(bool pEnable) {
    engine::Prefs::SetInt(EnableKey, pEnable ? 1 : 0);
}

void GameAdSetToggle::Start() {
    UpdateState();
}

void GameAdSetToggle::OnBtnClickEvent() {
    SetEnablePersonalizedAds(!EnablePersonalizedAds());
    UpdateState();
}

void GameAdSetToggle::UpdateState() {
    const bool enabled = EnablePersonalizedAds();
    if (EnableUi) EnableUi->SetActive(enabled);
    if (DisableUi) DisableUi->SetActive(!enabled);
    // The SDK takes a block flag, the inverse of the choice: a stored 1 passes false, a stored 0
    // passes true.
    engine::PublisherSdk::Get().SetBlockPersonalizedAds(!enabled);
}

engine::ui::Node GameAdSetToggle::Build(const std::string& pName) {
    namespace ui = engine::ui;
    ui::Node toggle = ui::Image(pName).Size(420, 90).Color("#D9D9D9");
    ui::Node on = ui::Image("EnableUi").Stretch().Color("#3FA34D").Add(FrameUi::Caption(GameLocalization::Get("txt_ads_personalized_on")));
    ui::Node off = ui::Image("DisableUi").Stretch().Color("#8C8C8C").Add(FrameUi::Caption(GameLocalization::Get("txt_ads_personalized_off")));
    toggle.Add(on).Add(off);
    toggle.With<GameAdSetToggle>([&](GameAdSetToggle& t) {
        t.buttonName = pName;
        t.EnableUi.Reset(on.go());
        t.DisableUi.Reset(off.go());
    });
    return toggle;
}
