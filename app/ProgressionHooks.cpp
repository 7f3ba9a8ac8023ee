// Progression on the terminal: the task screen's rows with their progress and state, the login
// calendar's days, what the tutorial's hands point at, the level-up's level and rewards, the rating
// prompt's stars, and the `clock` command that moves the device clock as a player changing the phone's
// time would.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/messages/ComRewardHandler.h"
#include "game/progression/GameAchievementItem.h"
#include "game/progression/GameCurLevelUpgradeItem.h"
#include "game/progression/GameCurLevelUpgradePopup.h"
#include "game/progression/GameDailyReWardPopup.h"
#include "game/progression/GameDailyRewardItem.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/progression/GameRateUsPopup.h"
#include "game/progression/GameTaskControl.h"
#include "game/progression/GameTaskDailyGroupItem.h"
#include "game/progression/GameTaskItem.h"
#include "game/progression/GameTaskSystemPopup.h"
#include "game/state/DailyRewardGld.h"
#include "game/state/GameData.h"

namespace brevalto::app {
namespace {

// A hand farther than this from every button points at a spot of the view (a car).
constexpr float kPointedRadius = 110;

// Indexed by an item's state number after clamping. Tasks and their group use all four names,
// while achievements are clamped to 2 and so stop at "claimed".
const char* kTaskStates[] = {"running", "claimable", "claimed", "claimed twice"};

// A null reference reads as an empty string, so a row whose label is not set still gets its line,
// just with a gap where the text would be.
std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : ""; }

// Says nothing unless the popup is active in the hierarchy. The current tab decides the rest: tab
// 0 lists the tasks and their shared bonus, any other value lists the achievements.
void DescribeTasks(Screen& screen) {
    auto* popup = GameTaskSystemPopup::Instance.Get();
    if (!popup || !popup->gameObject()->activeInHierarchy()) return;
    if (popup->CurTab() == 0) {
        for (auto* item : popup->ShownTaskItems()) {
            // The clamp keeps the array index in range whatever the item reports: a state of 5
            // reads as "claimed twice" and -1 as "running".
            const int state = std::clamp(item->State(), 0, 3);
            screen.AddShown(
                engine::Format("task {0}: {1}, +{2} gold +{3} popularity, {4}", item->SelfTaskGld->Des,
                               TextOf(item->ProgressTxt), item->SelfTaskGld->RewardGemNum,
                               item->SelfTaskGld->RewardPopNum, kTaskStates[state]),
                item->gameObject());
        }
        // The texts come from the group's own row, but its state comes from GameTaskControl's
        // stored DailyTaskGroupState, so the two are read from different places.
        if (auto* group = popup->groupItem.Get())
            screen.AddShown(
                engine::Format("all tasks bonus: {0}, {1}, {2}", TextOf(group->ProgrossTxt),
                               TextOf(group->RewardNumTxt),
                               kTaskStates[std::clamp(GameTaskControl::DailyTaskGroupState.Get(), 0, 3)]),
                group->gameObject());
        // Ends the daily tab here, so the achievement rows below are not mixed into it.
        return;
    }
    screen.AddShown("achievements: " + TextOf(popup->AchievementPreagressText),
                    GameObjectOf(popup->AchievementPreagressText));
    for (auto* item : popup->ShownAchievementItems()) {
        // One state fewer than the tasks have: the upper bound is 2, so anything higher still
        // reads as "claimed".
        const int state = std::clamp(item->State(), 0, 2);
        screen.AddShown(engine::Format("achievement {0}: {1}, +{2} {3}, {4}", item->SelfGld->Name,
                                       TextOf(item->ProgressTxt), item->SelfGld->RewardNum,
                                       item->SelfGld->RewardType, kTaskStates[state]),
                        item->gameObject());
    }
}

// Writes one line for each calendar day that has its data, then a closing line if today's reward
// has been taken. An absent or inactive popup yields nothing.
void DescribeDaily(Screen& screen) {
    auto* popup = GameDailyReWardPopup::Instance.Get();
    if (!popup || !popup->gameObject()->activeInHierarchy()) return;
    for (auto& item : popup->gameDailyRewardItems) {
        if (!item || !item->SelfGld) continue;
        std::string rewards;
        // The loop runs by index because GetRefitName wants the reward's position within the day.
        // A null row is skipped but still takes up its index, so later rewards keep their own
        // numbers.
        for (size_t i = 0; i < item->RewardHandlers.size(); ++i) {
            auto& row = item->RewardHandlers[i];
            if (!row) continue;
            std::string amount = TextOf(row->AmountText);
            // A car has a name worth showing rather than an amount, so the text of the row is
            // replaced by the name the day's data gives for this position.
            if (row->RewardType == "Car") amount = item->SelfGld->GetRefitName(static_cast<int>(i));
            // Each piece starts with a space and ends with a comma. Types A with amount 100 and B
            // with no amount give " A 100, B,", and the leading space also separates the list from
            // the colon in the line's format.
            rewards += " " + row->RewardType + (amount.empty() ? "" : " " + amount) + ",";
        }
        // Drops the last comma, giving " A 100, B". The test is needed because pop_back on an
        // empty string is undefined, and a day may have no usable rows.
        if (!rewards.empty()) rewards.pop_back();
        // The claimed mark is read from the mask object on the tile. It is tested before IsSelect
        // below, so a selected day that is already claimed reads "(claimed)" and not "(today)".
        const bool claimed = item->RewardMask && item->RewardMask->activeSelf();
        screen.AddShown(engine::Format("daily day {0}{1}:{2}", item->SelfGld->Id,
                                       claimed          ? " (claimed)"
                                       : item->IsSelect ? " (today)"
                                                        : "",
                                       rewards),
                        item->gameObject());
    }
    // This fact belongs to no single tile, so it goes straight into the lines without an object to
    // tie it to.
    if (GameDailyReWardPopup::ClaimedToday()) screen.lines.push_back("daily: claimed today");
}

// Describes the level, the rewards and the stage the popup is in. The reward line is left out when
// there are no items, but the stage line is written whenever the popup is active.
void DescribeLevelUp(Screen& screen) {
    auto* popup = GameCurLevelUpgradePopup::Instance.Get();
    if (!popup || !popup->gameObject()->activeInHierarchy()) return;
    screen.AddShown("level-up: level " + TextOf(popup->LevelTxt), GameObjectOf(popup->LevelTxt));
    std::string rewards;
    for (const auto& item : popup->RewardItems()) {
        if (!item) continue;
        const std::string& icon = item->IconPath();
        // Keeps only the last part of the icon's path: "a/b/coin" becomes "coin". With no slash,
        // find_last_of returns npos, and npos + 1 wraps to 0, so the whole path is kept.
        rewards += (rewards.empty() ? "" : ", ") + item->Caption() + " [" + icon.substr(icon.find_last_of('/') + 1) + "]";
    }
    if (!rewards.empty()) screen.AddShown("level-up rewards: " + rewards, popup->gameObject());
    // The order of the tests matters: claimed is asked first, then whether the intro has finished.
    // Only in between do the buttons get named, so a reader is not told to tap them while the
    // rewards are still arriving.
    screen.lines.push_back(popup->Claimed()     ? "level-up: claimed"
                           : popup->IntroDone() ? engine::Format("level-up: {0} gold paid, GetBtn claims, BtnRv doubles by video",
                                                                 JubKeys::GetStringStr(popup->GoldReward()))
                                                : "level-up: the rewards are coming in");
}

// Shows either the stars being chosen or the thanks afterwards, depending on which panel of the
// prompt is up.
void DescribeRating(Screen& screen) {
    auto* popup = GameRateUsPopup::Instance.Get();
    if (!popup || !popup->gameObject()->activeInHierarchy()) return;
    const int lit = popup->LitStars();
    std::string stars;
    // Star k is filled when k is at most the lit count: 3 lit out of 5 gives three filled stars
    // and then two hollow ones.
    for (int k = 1; k <= GameRateUsPopup::MaxStars; ++k) stars += k <= lit ? "★" : "☆";
    // The prompt counts as answered when its second panel is switched on. The size is tested
    // before the element is read, so a popup with fewer than two panels simply counts as
    // unanswered.
    const bool answered = popup->UiPanels.size() > 1 && popup->UiPanels[1] && popup->UiPanels[1]->activeSelf();
    // After the answer the count comes from the stored value and not from the lit stars, which
    // describe only the choice in progress.
    screen.AddShown(answered
                        ? engine::Format("rating: {0} stars given, thank you", GameRateUsPopup::StoredStars())
                        : engine::Format("rating: {0} {1} of {2} (tap Star1..Star5, then SubmitBtn)", stars,
                                         lit, GameRateUsPopup::MaxStars),
                    popup->gameObject());
}

// "+SECONDS", "-SECONDS" or a date ("yyyy-MM-dd[THH:mm:ss]", "MM/dd/yyyy HH:mm:ss").
bool MoveClock(Session& s, const std::vector<std::string>& a, std::string& error) {
    // The emptiness test must come before the first character is read below.
    if (a.size() != 1 || a[0].empty()) {
        error = "usage: clock +SECONDS | -SECONDS | DATE";
        return false;
    }
    auto& clock = s.runtime().clock();
    if (a[0][0] == '+' || a[0][0] == '-') {
        double seconds = 0;
        // The sign is cut off and the rest must be a number of zero or more. A second sign, as in
        // "+-5", leaves a negative number at best and is refused, so the direction comes from the
        // first character alone.
        if (!engine::TryParseDouble(a[0].substr(1), seconds) || seconds < 0) {
            error = "usage: clock +SECONDS | -SECONDS | DATE";
            return false;
        }
        // A signed value is relative to the clock as it stands now: "-3600" at 12:00 sets 11:00,
        // and a further "-3600" sets 10:00.
        clock.Set(clock.Now().AddSeconds(a[0][0] == '+' ? seconds : -seconds));
    } else {
        engine::DateTime date;
        // Anything without a leading sign is taken as an absolute date. The clock is set only
        // after a successful parse, so a bad argument leaves the time as it was.
        if (!engine::DateTime::TryParse(a[0], date)) {
            error = "clock: not a date: " + a[0];
            return false;
        }
        clock.Set(date);
    }
    // Runs a frame after the change, so the game has had a turn with the new time before the
    // command reports success.
    s.Frames(1);
    return true;
}

// The topmost element of the game's UI at the hand's point, seen through the hand and the narrator (their
// own overlays are not what the hand shows); null when nothing takes that point.
engine::GameObject* UiUnder(glm::vec2 at) {
    std::vector<engine::RaycastResult> hits;
    engine::UiRaycaster::RaycastAll(at, hits);
    // The first hit that belongs to neither overlay is returned, so this relies on the raycaster
    // listing hits from front to back. Parents are searched because a hit is often a child image
    // or label of the popup.
    for (const auto& hit : hits)
        if (hit.gameObject && !hit.gameObject->GetComponentInParent<GameFtueHandPopup>() &&
            !hit.gameObject->GetComponentInParent<GameDialogPopup>())
            return hit.gameObject;
    return nullptr;
}

// A button under another popup is not what the hand shows: what is drawn there must be the button's own
// popup (or, for the scene's UI, no popup at all).
bool SeenAt(const JubCommButtonView& button, const engine::GameObject* under) {
    // With no interface element at the point, nothing covers the button there, so it counts as
    // visible.
    if (!under) return true;
    // The comparison also works for two nulls: a button in the scene's own UI and an element
    // outside all popups both give null and match. A button in a popup does not match an element
    // of the scene.
    const auto* popup = button.GetComponentInParent<JubPopupBase>();
    return under->GetComponentInParent<JubPopupBase>() == popup;
}

// What a tutorial hand points at: its target's shown button (its tip passes the tap on to it), else the
// button under its point, else the nearest shown button of the game that is not under another popup,
// else the spot itself.
std::string PointedAt(engine::GameObject* target, glm::vec2 at) {
    // An inactive target is ignored, and an active one without a button in itself or its children
    // falls through to the search by position.
    if (target && target->activeInHierarchy()) {
        auto* button = target->GetComponent<JubCommButtonView>();
        if (!button) button = target->GetComponentInChildren<JubCommButtonView>();
        if (button) return button->buttonName;
    }
    // Kept for the whole function: first to look for a button right there, later so that SeenAt
    // can reject buttons lying under another popup.
    const engine::GameObject* under = UiUnder(at);
    // The hit may be a label or icon inside the button, so the button is looked for upwards from
    // it.
    if (const auto* button = under ? under->GetComponentInParent<JubCommButtonView>() : nullptr)
        return button->buttonName;
    std::string best;
    // Starting at the radius makes it the limit as well: with buttons 80 and 50 away the one at 50
    // wins, while one at exactly 110 fails the strict comparison and is not taken.
    float bestDistance = kPointedRadius;
    for (auto* button : engine::FindObjectsOfType<JubCommButtonView>()) {
        // Buttons of the hand and the narrator are left out here too; they lie close to the point
        // and would otherwise win as nearest.
        if (!button->gameObject()->activeInHierarchy() || button->GetComponentInParent<GameFtueHandPopup>() ||
            button->GetComponentInParent<GameDialogPopup>() || !SeenAt(*button, under))
            continue;
        const auto centre = engine::UiQuery::ScreenCenter(button->gameObject());
        if (!centre) continue;
        const float d = glm::distance(*centre, at);
        if (d < bestDistance) {
            bestDistance = d;
            best = button->buttonName;
        }
    }
    // With no button near enough the point itself is reported in rounded pixels: (412.6, 300.2)
    // becomes "the spot 413 300".
    return best.empty() ? engine::Format("the spot {0} {1}", std::lround(at.x), std::lround(at.y)) : best;
}

// Projects a world position through the dialog manager's UI camera and drops the depth. Without a
// manager or camera it returns (-1, -1), and the caller goes on with that point.
glm::vec2 ScreenPointOf(const engine::Transform& t) {
    JubDialogManager* dm = JubDialogManager::Instance.Get();
    if (!dm || !dm->UiCamera) return glm::vec2(-1.0f);
    return glm::vec2(dm->UiCamera->WorldToScreenPoint(t.position()));
}

void DescribeFtueHands(Screen& screen) {
    for (auto* hand : engine::FindObjectsOfType<GameFtueHandPopup>()) {
        if (!hand->TipRoot) continue;
        const glm::vec2 at = ScreenPointOf(*hand->TipRoot);
        // The hand's own target is passed along, so a named target takes precedence over whatever
        // lies under the tip.
        screen.lines.push_back(engine::Format("hand: tap {0}, it points at {1}", GameFtueHandPopup::TipBtn,
                                              PointedAt(hand->TargetUi.Get(), at)));
    }
    for (auto* narrator : engine::FindObjectsOfType<GameDialogPopup>()) {
        // A narrator can be on screen without a hand, so the tip must be active as well as
        // present.
        if (!narrator->TipRoot || !narrator->TipRoot->gameObject()->activeInHierarchy()) continue;
        const glm::vec2 at = ScreenPointOf(*narrator->TipRoot);
        // The narrator is given no target here, so PointedAt works from the screen point alone.
        screen.lines.push_back(
            engine::Format("narrator's hand: tap {0}, it points at {1}", GameDialogPopup::HandBtn, PointedAt(nullptr, at)));
    }
}

}  // namespace

// Registers the describers and commands above; it also installs the lottery hooks, so a caller
// need not do that when it calls this.
void InstallProgressionHooks() {
    InstallLotteryHooks();
    Hooks::AddDescriber(DescribeFtueHands);
    Hooks::AddDescriber(DescribeTasks);
    Hooks::AddDescriber(DescribeDaily);
    Hooks::AddDescriber(DescribeLevelUp);
    Hooks::AddDescriber(DescribeRating);
    Hooks::AddDevCommand("rateus", "rateus  -- open the rating prompt as the settings' rate button does",
                         [](Session& s, const std::vector<std::string>&, std::string&) {
                             JubDialogManager::CreateNewDialog(GameRateUsPopup::PrefabPath);
                             s.Frames(1);
                             return true;
                         });
    // Registered with AddCommand and not AddDevCommand, unlike its two neighbours: moving the
    // clock is something a player can do on a phone.
    Hooks::AddCommand("clock", "clock +SECONDS | -SECONDS | DATE  -- move the device clock at once", MoveClock);
    Hooks::AddDevCommand("daily", "daily  -- open the login calendar as the daily button does",
                         [](Session& s, const std::vector<std::string>&, std::string&) {
                             JubDialogManager::CreateNewDialog(GameDailyReWardPopup::PrefabPath);
                             s.Frames(1);
                             return true;
                         });
    // The clock is read when the state is asked for, not when the hook is installed, so a `clock`
    // command shows in the next state output.
    Hooks::AddStateLines([] {
        return std::vector<std::string>{engine::Format("device clock {0}", engine::Clock::Now().ToString())};
    });
}

}  // namespace brevalto::app
