#pragma once
// The barn list popup: -1 in RefitState means the refit was started from its list.

class GameCarBarnListPopup {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarBarnListPopup";
    static int RefitState;

    // True while the owned cars that count for the barn (GetChanel 0) fill every open barn place.
    static bool IsBarnFull();
};
