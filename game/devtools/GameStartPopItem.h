#pragma once
// A level item of the cheat panel: a click raises GameEvents::ClickLevelItem with its own object.

#include "game/frame/framework/JubCommButtonView.h"

class GameStartPopItem : public JubCommButtonView {
protected:
    void OnBtnClickEvent() override;
};
