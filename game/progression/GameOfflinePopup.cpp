#include "game/progression/GameOfflinePopup.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/lot/LotUi.h"

engine::TimeSpan GameOfflinePopup::tSpane;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameOfflinePopup::tSpane = engine::TimeSpan(); });
    return true;
}();
}  // namespace

void GameOfflinePopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    const int hours = static_cast<int>(tSpane.TotalHours());
    if (TimerTxt) TimerTxt->SetText(engine::Format("{0:D2}:{1:D2}:{2:D2}", hours, tSpane.Minutes(), tSpane.Seconds()));
}

void GameOfflinePopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameOfflinePopup>("GameOfflinePopup", 620, 520);
        ui::Node timer = LotUi::Label("TimerTxt", "", 34, 0, 20);
        parts.content.Add(LotUi::Label("TitleTxt", "离线时间", 36, 0, 180))
            .Add(timer)
            .Add(LotUi::ChildButton(popup, "GetBtn", "txt_btn_ok", 0, -180, JubPopupBase::BaseClosePop));
        popup->TimerTxt.Reset(timer.Get<engine::Text>());
        return parts.root.go();
    });
}
