#include "game/market/GameCurViewItem.h"

#include "engine/core/Format.h"
#include "engine/storage/Prefs.h"

namespace {
constexpr const char* kIsNewKey = "CurIsNewKey_{0}";
constexpr const char* kIsUnLockKey = "CurIsUnLockKey_{0}";
}  // namespace

bool GameCurViewItem::IsNew(int index) {
    return engine::Prefs::GetInt(engine::Format(kIsNewKey, index), 0) == 0;
}

bool GameCurViewItem::IsUnLock(int index) {
    return engine::Prefs::GetInt(engine::Format(kIsUnLockKey, index), 1) == 0;
}

void GameCurViewItem::SetUnLock(int index) {
    engine::Prefs::SetInt(engine::Format(kIsUnLockKey, index), 0);
}
