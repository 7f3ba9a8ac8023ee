/*
 * Drives a GameDialogPopup through a tutorial step by writing the line it holds at and polling its
 * current line and state. Open or Speak creates the popup and fills two references: popup_ to the
 * object and narrator_ to its dialog component, which can be empty while popup_ is set. The waits
 * test these references on each poll, so a popup that goes away ends them too. The routines
 * capture this, so the FtueNarrator has to outlive them.
 */
#include "game/showroom/FtueNarrator.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/progression/GameDialogPopup.h"

namespace {
// The narrator holds after its first line while the hand points.
constexpr int kHeldLine = 1;
// The dialog's CurState value that Acknowledged and WaitHold read as standing at a hold.
constexpr int kHoldState = 2;
}  // namespace

void FtueNarrator::Open(const std::string& place, const std::string& line) {
    Open(place, std::vector<std::string>{line}, kHeldLine);
}

void FtueNarrator::Open(const std::string& place, std::vector<std::string> lines, int holdAt) {
    engine::GameObject* go = JubDialogManager::CreateNewDialog(GameDialogPopup::PrefabPath);
    popup_.Reset(go);
    narrator_.Reset(go ? go->GetComponent<GameDialogPopup>() : nullptr);
    if (!narrator_) {
        engine::Log("FtueNarrator: 没有旁白弹窗 " + place + " " + (lines.empty() ? std::string() : lines.front()));
        return;
    }
    // The lines are language keys, shown in the player's language.
    for (auto& line : lines) line = GameLocalization::Get(line);
    narrator_->SetConfig(Role, place, std::make_shared<std::vector<std::string>>(std::move(lines)), false);
    narrator_->WaitDialog = holdAt;
}

// Hands over the raw key with true as the last argument, where Open hands over translated text
// with false.
void FtueNarrator::Speak(const std::string& place, const std::string& key) {
    engine::GameObject* go = JubDialogManager::CreateNewDialog(GameDialogPopup::PrefabPath);
    popup_.Reset(go);
    narrator_.Reset(go ? go->GetComponent<GameDialogPopup>() : nullptr);
    if (!narrator_) {
        engine::Log("FtueNarrator: 没有旁白弹窗 " + place + " " + key);
        if (popup_) engine::Destroy(popup_.Get());
        return;
    }
    narrator_->SetConfig(Role, place, std::make_shared<std::vector<std::string>>(1, key), true);
    narrator_->WaitDialog = -1;
}

void FtueNarrator::Hold(int line) {
    if (narrator_) narrator_->WaitDialog = line;
}

bool FtueNarrator::Acknowledged(int line) const {
    return !narrator_ || (narrator_->CurDialog >= line && narrator_->CurState == kHoldState) ||
           narrator_->CurDialog > line;
}

// WaitDialog is read anew on each poll, so a Hold made during the wait moves its target.
engine::Routine FtueNarrator::WaitHold() {
    co_await engine::Until([this] {
        return !narrator_ || (narrator_->CurDialog == narrator_->WaitDialog && narrator_->CurState == kHoldState);
    });
}

engine::Routine FtueNarrator::HandTip(glm::vec3 worldPosition, glm::vec3 offset, float radius) {
    if (!narrator_) co_return;
    co_await narrator_->ShowHandTip(worldPosition, offset, radius);
}

void FtueNarrator::Release() {
    if (narrator_) {
        narrator_->WaitDialog = -1;
    } else if (popup_) {
        // Without a dialog nobody could tap the object away, and WaitGone would wait for it
        // forever.
        engine::Destroy(popup_.Get());
    }
}

engine::Routine FtueNarrator::WaitGone() {
    co_await engine::Until([this] { return !popup_; });
}
