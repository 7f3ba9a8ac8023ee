#pragma once
// Marks the lottery's root object in the scene; the lottery popup does the work.

#include "engine/core/Component.h"

class GameLotteryControl : public engine::Component {};
