#pragma once
// The cheat panel "_Popup/GameStartPopup"; its level items raise GameEvents::ClickLevelItem.

class GameStartPopup {
public:
    static constexpr const char* PrefabPath = "_Popup/GameStartPopup";
};
