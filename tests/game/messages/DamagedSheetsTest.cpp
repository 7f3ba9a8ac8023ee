// Damaged dialog sheets, read by the game's own sheet reader and played in the phone: a line that jumps to
// itself for ever, a text with an encoded lone surrogate, a cell of 400,000 characters. The chat neither
// hangs nor blanks its text; a chat that cannot end refuses its order with one log line.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/messages/ComDialogLineItem.h"
#include "game/messages/ComDialogMessageItem.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/MessageItem.h"
#include "game/state/GameData.h"

namespace {

namespace fs = std::filesystem;

// Used both for the sheet cell and for the expected bubble text, so the comparison covers every
// character.
const std::string kLong(400000, 'a');

// The shipped resources with the quiz sheet and the reward table extended by the damaged groups.
class DamagedRoot {
public:
    // Keeps the root in use before, so that the destructor can put it back for whatever runs later
    // in this process.
    DamagedRoot() : previous_(engine::Resources::Root()) {
        // The process id keeps test processes running side by side out of each other's directory;
        // a leftover from an earlier process with the same id is removed first.
        dir_ = fs::temp_directory_path() / engine::Format("brevalto-damaged-{0}", static_cast<long>(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "_GLD");
        const fs::path shipped = BREVALTO_RESOURCES_DIR;
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "_GLD") fs::create_directory_symlink(entry.path(), dir_ / entry.path().filename());
        // The sheets are real copies while everything else is linked, because Append writes to
        // them: through a link it would change the shipped files.
        for (const auto& entry : fs::directory_iterator(shipped / "_GLD")) fs::copy_file(entry.path(), dir_ / "_GLD" / entry.path().filename());
        // Both options of Z_Loop_1_1 lead back to Z_Loop_1_1, so following the jumps never reaches
        // an end. Z_Bad carries the three bytes of the surrogate between two valid characters,
        // which shows whether the text around the damage survives.
        Append("Brevalto - 问答对话.csv",
               "Z_Loop,[问答],character_x,归属组名,,一直跳,,,Z_Loop_1_1,,,,,,,\n"
               "Z_Loop_1_1,,,展示选项,character_x,,,自动跳转,Z_Loop_1_1,,自动跳转,Z_Loop_1_1,,,,\n"
               "Z_Bad,[问答],character_x,归属组名,,坏字,,,Z_Bad_1_1,,,,,,,\n"
               "Z_Bad_1_1,,,对话,character_x,好\xED\xA0\x80的,,,,,,,,,,\n"
               "Z_Long,[问答],character_x,归属组名,,长,,,Z_Long_1_1,,,,,,,\n"
               "Z_Long_1_1,,,对话,character_x," + kLong + ",,,,,,,,,,\n");
        Append("Brevalto - 对话总表.csv", "Z_Loop,100,10,0\nZ_Bad,100,10,0\nZ_Long,100,10,0\n");
        // Switched only when the directory is complete, so nothing is read from a half-built root.
        engine::Resources::SetRoot(dir_.string());
    }
    ~DamagedRoot() {
        // The root moves away before its directory is deleted. remove_all deletes the links
        // themselves, not the shipped resources they point to.
        engine::Resources::SetRoot(previous_);
        fs::remove_all(dir_);
    }

private:
    // Before the sheet's end marker, where the reader still reads rows.
    void Append(const std::string& sheet, const std::string& rows) {
        const fs::path file = dir_ / "_GLD" / sheet;
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The match begins at the newline, so eof + 1 inserts just after it: in "a\nEOF" it is
        // found at 1 and the rows go in at 2. The rows must end with a newline to keep EOF on a
        // line of its own. Without a marker they go at the end.
        const size_t eof = text.find("\nEOF");
        text.insert(eof == std::string::npos ? text.size() : eof + 1, rows);
        // The temporary stream is flushed and closed at the end of this statement, before the game
        // reads the sheet.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    fs::path dir_;
    std::string previous_;
};

engine::RuntimeOptions Android() {
    engine::RuntimeOptions o;
    o.device.platform = engine::Platform::Android;
    return o;
}

class DamagedSheets : public ::testing::Test {
protected:
    // Must stay declared before h_. Members are built in this order and destroyed in reverse, so
    // the damaged root is in place before the game boots and outlives it.
    DamagedRoot root_;
    engine::testing::Harness h_{Android(), [](engine::Runtime& rt) { GameScenes::Boot(rt); }};
    engine::testing::UiDriver ui_{h_};

    void SetUp() override {
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        GameData::CurFtueStep.Set(99999);
        // A refill due during the test could add orders, and the test relies on its own message
        // being the only one.
        ComDialogPopup::SetRefreshTime(engine::Clock::Now().AddDays(1));
        GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
        h_.Advance(0.5);
    }
};

TEST_F(DamagedSheets, TheChatEndsAndShowsWhatItCan) {
    struct Case {
        const char* group;
        const char* line;      // the line that shows
        std::string shown;     // its bubble text, or "" for none
        const char* log;       // a log line the chat writes, or null
    };
    const Case cases[] = {
        {"Z_Loop", "Z_Loop_1_1", "", "对话行过多，对话结束"},
        {"Z_Bad", "Z_Bad_1_1", "好\uFFFD\uFFFD\uFFFD的", nullptr},
        {"Z_Long", "Z_Long_1_1", kLong, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // Shows that the row survived reading, so a later failure points to the chat and not to
        // the sheet reader.
        auto line = GameData::Instance().DialogLineDic.get(c.line);
        ASSERT_TRUE(line) << "the reader keeps the row";
        ComDialogPopup::CleanMessages();
        ComDialogPopup::AddMessage(c.group);
        ASSERT_EQ(GameData::Instance().MessageItemList.size(), 1u);
        h_.Advance(0.3);
        ASSERT_TRUE(ui_.Tap("MessageBtn")) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return ComDialogPopup::Instance && ComDialogPopup::Instance->handleBackEvent; }, 3.0));
        ComDialogPopup* phone = ComDialogPopup::Instance.Get();
        const int index = GameData::Instance().MessageItemList.front()->Index;
        // Created anew for each case and only once the phone is open, so it holds what the chat
        // logs and nothing from earlier cases.
        engine::LogCapture log;
        ASSERT_TRUE(ui_.Tap(engine::Format("ComDialogMessageItem_{0}/ViewBtn", index))) << ui_.last();
        // Lets the chat's coroutine start; otherwise the wait below could be satisfied before the
        // chat had begun.
        h_.Step(2);
        ASSERT_TRUE(h_.StepUntil([&] { return !phone->DialogCoro.IsRunning(); }, 60.0)) << "the chat ends";
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.log));
        }
        if (!c.shown.empty()) {
            auto item = phone->LineItemDic.get(c.line);
            ASSERT_TRUE(item);
            EXPECT_EQ(item->DialogText->text(), c.shown);
        }
        // The chat has ended without an order being taken on, and that counts as a refusal for all
        // three groups, not only for the endless one.
        EXPECT_TRUE(GameData::Instance().MessageItemList.empty()) << "refused: the order is gone";
        EXPECT_FALSE(phone->DialogOpen()) << "the chat area closes as after any refusal";
        phone->ClosePopup();
        // The popup takes some frames to go; the next case waits for a new Instance and must not
        // find this one.
        ASSERT_TRUE(h_.StepUntil([] { return !ComDialogPopup::Instance; }, 3.0));
    }
}

}  // namespace
