// Every dialog group of the shipped sheets: its lines are walked from the start and from the end line,
// every ending is listed, and a chat of each group is played through the phone as a player would,
// ending on one of the listed endings with the outcome its type gives.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/ComDialogQuestionPopup.h"
#include "game/messages/ConDialogSelectItem.h"
#include "game/messages/DialogOrderServices.h"
#include "game/messages/DialogRecords.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/state/OpeData.h"
#include "tests/game/messages/MessagesTestSupport.h"

namespace {

using messages_test::PhoneGame;

bool Accepts(DialogType t) {
    return t == DialogType::EndReceive || t == DialogType::RightPop || t == DialogType::RightAnswer;
}

// The lines a line may lead to; "" ends the run.
std::vector<std::string> Successors(const DialogLine& line) {
    std::vector<std::string> out;
    auto target = [&](size_t i) { return i < line.SelectList.size() && line.SelectList[i] ? line.SelectList[i]->Content : ""; };
    switch (line.Type) {
        case DialogType::WrongPop:
        case DialogType::RightPop:
            return {target(0), ""};
        case DialogType::ShowSelection:
        case DialogType::RefitResult:
        case DialogType::CheckScore:
            return {target(0), line.SelectList.size() > 1 ? target(1) : target(0)};
        default:
            break;
    }
    out.push_back(target(0));
    for (const auto& option : line.SelectList)
        if (option && !option->Content.empty() && option->Type != JubKeys::DialogSelect_Auto) out.push_back(option->Content);
    return out;
}

struct Walk {
    std::set<std::string> endings;
    std::set<std::string> missing;
};

Walk WalkFrom(const std::string& start) {
    Walk walk;
    std::set<std::string> seen;
    std::function<void(const std::string&)> visit = [&](const std::string& id) {
        if (id.empty() || !seen.insert(id).second) return;
        auto line = GameData::Instance().DialogLineDic.get(id);
        if (!line) {
            walk.missing.insert(id);
            return;
        }
        for (const std::string& next : Successors(*line)) {
            if (next.empty())
                walk.endings.insert(id);
            else
                visit(next);
        }
    };
    visit(start);
    return walk;
}

// The system's own diagnostics; every other warning or error during a chat is a fault.
bool Expected(const std::string& text) {
    for (const char* prefix : {"ProcessGoMessage ", "QQQQ ", "WWWW ", "改装对话分类 ", "WWWWWW R_Car_order_4_1", "激励视频",
                               "KestraSDK", "ChangeCamPos", "截图成功删除相机"})
        if (text.rfind(prefix, 0) == 0) return true;
    return false;
}

class DialogSheetWalk : public PhoneGame {
protected:
    void SetUp() override { PlayToLot(); }

    // Leaves the chat and the phone and comes back to the lot, wherever the order went.
    void BackToLot() {
        h_.StepUntil([] { return !GameManager::InLoading; }, 10.0);
        // The walk plays no repairs: a car an accepted order handed over is finished here, or the lot
        // would send the player back to the repair room with it.
        while (auto car = GameData::Instance().InterruptedRepair())
            for (auto& ope : car->AllOpeList)
                if (ope) ope->IsFinished = true;
        if (GameManager::CurSceneIndex != static_cast<int>(SceneId::CarsSell)) {
            GameManager::EnterScene(SceneId::CarsSell);
            h_.StepUntil([] { return GameManager::CurSceneIndex == static_cast<int>(SceneId::CarsSell) && !GameManager::InLoading; }, 15.0);
        }
        if (Phone()) {
            Phone()->LeaveDialog();
            Phone()->ClosePopup();
        }
    }

    // Acts on what the chat asks for, by tapping as a player: the first option, the video of a quiz,
    // the close button of a restart offer.
    void Act() {
        for (auto* quiz : engine::FindObjectsOfType<ComDialogQuestionPopup>()) {
            if (!quiz->gameObject()->activeInHierarchy() || !quiz->handleBackEvent) continue;
            const bool restartOffer = quiz->RvText && quiz->RvText->text() == "Try again";
            const std::string button = restartOffer ? "ComDialogQuestionPopup/Content/CloseBtn" : "ComDialogQuestionPopup/Content/RvBtn";
            EXPECT_TRUE(ui_.Tap(button)) << ui_.last();
            return;
        }
        ComDialogPopup* phone = Phone();
        if (!phone || !phone->SelectRoot || phone->SelectRoot->childCount() == 0) return;
        auto* option = phone->SelectRoot->GetChild(0)->gameObject()->GetComponent<ConDialogSelectItem>();
        if (!option || option->IsSelect || option->ScaleRoot->transform()->localScale().x == 0) return;
        const std::string root = option->gameObject()->name() + "/ScaleRoot/";
        const bool video = option->RvBtn && option->RvBtn->gameObject()->activeSelf();
        EXPECT_TRUE(ui_.Tap(root + (video ? "RvBtn" : "NormalBtn"))) << ui_.last();
    }
};

TEST_F(DialogSheetWalk, EveryGroupEndsOnAListedEndingWithItsOutcome) {
    std::vector<std::string> groups = GameData::Instance().DialogGroupDic.keys();
    ASSERT_GT(groups.size(), 30u);
    int played = 0;
    for (const std::string& id : groups) {
        SCOPED_TRACE(id);
        auto group = GameData::Instance().DialogGroupDic.get(id);
        const Walk start = WalkFrom(group->StartDialog);
        const Walk end = WalkFrom(group->EndDiaglog);
        EXPECT_TRUE(start.missing.empty()) << "missing line " << *start.missing.begin();
        EXPECT_TRUE(end.missing.empty()) << "missing end line " << *end.missing.begin();
        EXPECT_FALSE(start.endings.empty());

        ComDialogPopup::CleanMessages();
        JubKeys::SetCurrency(JubKeys::GoldKey, 10000000);
        // Orders left in their completion pay as they go; no level-up popup may cover the lot.
        JubKeys::SetCurrency(JubKeys::PopKey, 0);
        ComDialogPopup::AddMessage(id);
        if (Messages().empty()) continue;  // the group adds no message at this point of the game
        OpenPhone();
        ComDialogMessageItem* entry = EntryOf(id);
        ASSERT_TRUE(entry);
        engine::LogCapture log;
        ASSERT_TRUE(ui_.Tap(engine::Format("ComDialogMessageItem_{0}/ViewBtn", entry->SelfMessage->Index))) << ui_.last();
        h_.Step(2);
        const uint64_t chat = Phone()->DialogCoro.Id();
        bool restarted = false;
        for (int i = 0; i < 4000 && Phone() && Phone()->DialogCoro.IsRunning(); ++i) {
            Act();
            h_.Advance(0.1);
            if (Phone() && Phone()->DialogCoro.Id() != chat) {
                restarted = true;
                break;
            }
        }
        ASSERT_TRUE(Phone());
        ASSERT_FALSE(Phone()->DialogCoro.IsRunning() && !restarted) << "the chat did not end";
        const auto last = Phone()->m_LastLine;
        ASSERT_TRUE(last);
        EXPECT_TRUE(start.endings.contains(last->Id)) << "ended on " << last->Id;
        if (restarted) {
            EXPECT_EQ(last->Id, "Q_Car_Ad_6_4");
        } else if (Accepts(last->Type)) {
            EXPECT_TRUE(log.Contains("ProcessGoMessage ")) << last->Id;
        } else {
            EXPECT_TRUE(Messages().empty()) << "a refused order is deleted: " << last->Id;
            EXPECT_TRUE(log.Contains("Chat ended") || !Phone()->DialogOpen());
        }
        for (const auto& line : log.Lines())
            if (line.level != engine::LogLevel::Info) {
                EXPECT_TRUE(Expected(line.text)) << line.text;
            }
        ++played;
        h_.Advance(2.0);  // the hand-over waits 1.5 s before it leaves the lot
        DialogOrderServices::SetInputEnabled(true);
        BackToLot();
        const bool closed = h_.StepUntil([] { return !ComDialogPopup::Instance && !JubDialogManager::hasPopup(); }, 5.0);
        if (!closed)
            for (auto* p : engine::FindObjectsOfType<JubPopupBase>()) ADD_FAILURE() << "still open: " << p->popupKey << " after " << last->Id;
        ASSERT_TRUE(closed);
    }
    EXPECT_GT(played, 20);
}

}  // namespace
