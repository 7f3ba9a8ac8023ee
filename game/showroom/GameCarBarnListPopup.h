#pragma once
// The barn list popup: -1 in RefitState means the refit was started from its list.

class GameCarBarnListPopup {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarBarnListPopup";
    static int RefitState;
};
