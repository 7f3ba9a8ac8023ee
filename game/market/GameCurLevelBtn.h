#pragma once
// A level button of the market-level map; its level item sits under it.

#include "engine/core/Object.h"
#include "game/frame/framework/JubCommButtonView.h"

namespace engine {
class Text;
}

class GameCurLevelBtn : public JubCommButtonView {
public:
    engine::Ref<engine::Text> CurLevelText;

    // Hidden, with the level's name written in.
    void InitUI(int curlevel);
};
