#pragma once
// The market-level map popup.

class GameCurLevelPopup {
public:
    // True while a stage was entered from the map; nothing reads it.
    static bool OpenMap;
};
