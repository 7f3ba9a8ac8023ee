#pragma once
// The buy scene's leave confirmation: a tip and two choices, stay or leave. The phone's own leave popup
// has a third choice ("keep chatting") that means nothing here, so the scene has its own.

namespace GameBuySceneLeavePopup {

inline constexpr const char* PrefabPath = "_Popup/GameBuySceneLeavePopup";
inline constexpr const char* TipKey = "txt_buy_leave_tip";        // 中途退出不再返还入场费
inline constexpr const char* StayKey = "txt_buy_leave_stay";      // 继续选车
inline constexpr const char* LeaveKey = "txt_buy_leave_confirm";  // 确认离开

void RegisterTemplate();

}  // namespace GameBuySceneLeavePopup
