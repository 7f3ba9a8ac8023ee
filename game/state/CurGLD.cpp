/*
 * Tells whether a stage is open, by its watched video or the popularity level.
 */
#include "game/state/CurGLD.h"

#include "game/market/GameCurViewItem.h"
#include "game/progression/GameCurPopularityLevel.h"

bool CurGLD::IsUnlock() const {
    if (LockType == 1) return GameCurViewItem::IsUnLock(index);
    return GameCurPopularityLevel::CarPopularityLevel() >= CurGroupID;
}
