#pragma once
// Template pieces of the showroom and barn lists: buttons wired to their owner's handler.

#include <functional>
#include <string>

#include "engine/ui/UiBuilder.h"

namespace ShowroomUi {

// Label keys of the language files.
constexpr const char* ChooseKey = "txt_btn_showroom_choose";
constexpr const char* RefitKey = "txt_btn_showroom_refit";
constexpr const char* UnlockKey = "txt_btn_showroom_unlock";
constexpr const char* CollectKey = "txt_btn_showroom_collect";
constexpr const char* VideoKey = "txt_btn_showroom_video";
constexpr const char* BackKey = "txt_btn_showroom_back";
constexpr const char* LeftKey = "txt_btn_showroom_left";
constexpr const char* RightKey = "txt_btn_showroom_right";
constexpr const char* DisplayKey = "txt_btn_showroom_display";
constexpr const char* BuyCarKey = "txt_btn_showroom_buycar";
constexpr const char* CloseKey = "txt_btn_showroom_close";
constexpr const char* ShowKey = "txt_btn_barn_show";
constexpr const char* BuyPlaceKey = "txt_btn_barn_buy";
constexpr const char* GoBarnKey = "txt_btn_barn_go";
constexpr const char* GoSellKey = "txt_btn_barn_sell";
constexpr const char* UpgradeKey = "txt_btn_barn_upgrade";
constexpr const char* NoEarningsKey = "txt_showroom_no_earnings";
constexpr const char* EmptySeatKey = "txt_showroom_empty_seat";
constexpr const char* CarListTitleKey = "txt_showroom_title";
constexpr const char* BarnTitleKey = "txt_barn_title";
constexpr const char* BarnFullTitleKey = "txt_barn_full_title";

// A button with the label of `labelKey`, calling `call` on `target`; it also reports its name on the bus.
engine::ui::Node WiredButton(const std::string& name, const std::string& labelKey, engine::Object* target,
                             std::function<void()> call);
// The same, silent on the bus: for a name another screen's handler owns (the barn list's "UnLockBtn"
// must never unlock the show port behind it).
engine::ui::Node OwnerOnlyButton(const std::string& name, const std::string& labelKey, engine::Object* target,
                                 std::function<void()> call);
// A text in the current language.
engine::ui::Node LocalText(const std::string& name, const std::string& key, int fontSize);

}  // namespace ShowroomUi
