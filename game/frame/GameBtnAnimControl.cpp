/*
 * Lets any code drive the buy button through two static events, without a reference to it. Start
 * subscribes the button and refreshes its dot at once, and OnDestroy takes the subscriptions back.
 * One event switches the pulse on or off, the other makes the dot be worked out again from the
 * game data.
 */
#include "game/frame/GameBtnAnimControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "game/market/GameCurViewItem.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/GameData.h"

engine::Event<bool> GameBtnAnimControl::AnimStateAc;
engine::Event<> GameBtnAnimControl::RedPointAc;

namespace {
// The events are static and would outlive a run of the engine, so the reset hook empties them of
// old listeners.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameBtnAnimControl::AnimStateAc.Clear();
        GameBtnAnimControl::RedPointAc.Clear();
    });
    return true;
}();

constexpr int kRedPointLevel = 2;
}  // namespace

bool GameBtnAnimControl::RedPointDue() {
    const int level = GameCurPopularityLevel::CarPopularityLevel();
    if (level < kRedPointLevel) return false;
    for (const auto& [index, row] : GameData::Instance().AllCurGLDOder) {
        // A row counts when its group is within the popularity level and its stage is new.
        // LockType 0 needs no unlocking; other types must have been unlocked.
        if (row->CurGroupID > level || !GameCurViewItem::IsNew(row->index)) continue;
        if (row->LockType == 0 || GameCurViewItem::IsUnLock(row->index)) return true;
    }
    return false;
}

void GameBtnAnimControl::Start() {
    AnimStateAc.Add(this, &GameBtnAnimControl::SetAnimState);
    RedPointAc.Add(this, &GameBtnAnimControl::RefreshRedPoint);
    subscribed_ = true;
    RefreshRedPoint();
}

void GameBtnAnimControl::OnDestroy() {
    // An object destroyed before its Start has nothing to remove.
    if (!subscribed_) return;
    AnimStateAc.Remove(this, &GameBtnAnimControl::SetAnimState);
    RedPointAc.Remove(this, &GameBtnAnimControl::RefreshRedPoint);
    subscribed_ = false;
}

void GameBtnAnimControl::SetAnimState(bool pOn) {
    // A repeated request leaves the running pulse alone instead of restarting it.
    if (pOn == animating_) return;
    animating_ = pOn;
    engine::Tween::Kill(gameObject());
    if (!pOn) {
        // The pulse can be stopped anywhere between 1 and 1.1, so the scale is put back by hand.
        transform()->SetLocalScale(glm::vec3(1.0f));
        return;
    }
    engine::Tween::Scale(transform(), 1.1f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

bool GameBtnAnimControl::RedPointShown() const {
    return RedPoint && RedPoint->activeSelf();
}

void GameBtnAnimControl::RefreshRedPoint() {
    if (RedPoint) RedPoint->SetActive(RedPointDue());
}
