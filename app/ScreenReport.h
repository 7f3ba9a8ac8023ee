#pragma once
// The screen as text: loaded scenes, open popups (newest last), the game's lines, visible texts and the
// tappable buttons, numbered, in reading order.

#include <string>

#include "app/FrontendHooks.h"

namespace brevalto::app {

// What is on screen now: the engine's view, then every registered describer.
Screen DescribeScreen();
std::string FormatScreen(const Screen& s);
// "1 OkBtn, 2 CloseBtn" (or "nothing").
std::string ListButtons(const Screen& s);

}  // namespace brevalto::app
