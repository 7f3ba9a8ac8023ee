// The chat's lines as they show: no typing indicator before the first line, the header typing for
// 0.75 to 1.75 s before a customer's later line, the check list's rows and size, and the options.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Format.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/messages/ComDialogLineItem.h"
#include "game/messages/ConDialogSelectItem.h"
#include "game/messages/DialogRecords.h"
#include "tests/game/messages/MessagesTestSupport.h"

namespace {

using messages_test::PhoneGame;

// Drives a chat through the real phone from the state PlayToLot leaves and reads what it shows. A
// line is looked up by id in the popup's LineItemDic as the chat goes on, so polling for an id is
// how the tests wait for that line.
class ChatLines : public PhoneGame {
protected:
    void SetUp() override { PlayToLot(); }
    // Null stands both for no phone and for a line that has not appeared yet, so this can be
    // polled from the first step on.
    ComDialogLineItem* Line(const std::string& id) {
        auto* item = Phone() ? Phone()->LineItemDic.find(id) : nullptr;
        return item ? item->Get() : nullptr;
    }
};

TEST_F(ChatLines, TheFirstLineComesUntypedAndLaterCustomerLinesAfterTyping) {
    ComDialogPopup::AddMessage("R_Fix_wash");
    OpenPhone();
    // Read before the chat starts, because the typing indicator replaces the header that is
    // compared with it at the end.
    const std::string partner = Messages().back()->CurCustomer()->Name;
    ASSERT_TRUE(ui_.Tap(engine::Format("ComDialogMessageItem_{0}/ViewBtn", Messages().back()->Index))) << ui_.last();
    bool typedBeforeFirst = false;
    ASSERT_TRUE(h_.StepUntil(
        [&] {
            // The |= latches the result: one polled frame with the indicator is enough to fail the
            // check below.
            typedBeforeFirst |= Phone()->NameText->text().rfind("Typing", 0) == 0;
            return Line("R_Fix_wash_1_1") != nullptr;
        },
        10.0));
    EXPECT_FALSE(typedBeforeFirst);
    ASSERT_TRUE(h_.StepUntil([&] { return Line("R_Fix_wash_1_2") != nullptr; }, 10.0));
    double typing = 0;
    ASSERT_TRUE(h_.StepUntil(
        [&] {
            // Adds one 60 Hz step per poll, so 0.75 s is 45 polls and 1.75 s is 105. The limits
            // below allow a few steps of slack on either side.
            if (Phone()->NameText->text().rfind("Typing", 0) == 0) typing += 1.0 / 60.0;
            return Line("R_Fix_wash_1_3") != nullptr;
        },
        20.0));
    EXPECT_GE(typing, 0.7);
    EXPECT_LE(typing, 1.95);
    ComDialogLineItem* list = Line("R_Fix_wash_1_3");
    ASSERT_TRUE(h_.StepUntil([&] { return ui_.IsTappable("ConDialogSelectItem_2/ScaleRoot/NormalBtn"); }, 10.0));
    EXPECT_EQ(Phone()->NameText->text(), partner) << "the header comes back";
    const int rows = list->RewardRoot->childCount();
    EXPECT_EQ(rows, static_cast<int>(Messages().back()->SelfCar->AllOpeList.size()));
    const float spacing = list->RewardRoot->GetComponent<engine::VerticalLayoutGroup>()->spacing;
    // One gap fewer than there are rows: three rows give 2 * spacing + 201 + 65.
    EXPECT_FLOAT_EQ(list->DialogBgRect->sizeDelta().y, spacing * (rows - 1) + 67.0f * rows + 65.0f);
    EXPECT_FLOAT_EQ(list->DialogBgRect->sizeDelta().x, 347.0f);
    EXPECT_EQ(list->CurSelectLine, "R_Fix_wash_1_4") << "the first option is the default";
    EXPECT_FALSE(list->SelectFinished) << "buttons wait for the player";
    EXPECT_TRUE(Line("R_Fix_wash_1_2")->SelectFinished) << "an automatic jump shows no button";
}

TEST_F(ChatLines, RandomVariantsKeepToTheChatsFamily) {
    const auto& random = GameData::Instance().RandomLineDic;
    ASSERT_FALSE(random.empty());
    // A line of each random group, as the chat would meet them.
    std::vector<std::shared_ptr<DialogLine>> lines;
    // Each group gets a line with its own id, because picks are remembered by line id.
    for (const auto& [key, variants] : random) {
        auto line = std::make_shared<DialogLine>();
        line->Id = "test_" + key;
        line->RandomTxt = key;
        line->DialogTxt = "fallback";
        lines.push_back(line);
    }
    for (int seed = 0; seed < 5; ++seed) {
        // Both statics outlive a round. Left filled, they would make every round repeat the first
        // one's picks and family.
        ComDialogPopup::RandomTxtDic.clear();
        ComDialogPopup::CurRandomLineTag.clear();
        for (const auto& line : lines) {
            const std::string first = ComDialogLineItem::GetDialogText(line);
            EXPECT_EQ(ComDialogLineItem::GetDialogText(line), first) << "a line keeps its variant within the chat";
            // Looked up after GetDialogText, which is what records the pick.
            const int* picked = ComDialogPopup::RandomTxtDic.find(line->Id);
            if (!picked) continue;  // no variant of the group fits the family: the line's own text
            const auto& variant = (*random.find(line->RandomTxt))[static_cast<size_t>(*picked)];
            const std::string& family = ComDialogPopup::CurRandomLineTag;
            bool familyHere = false;
            // The family binds only groups that have a variant of it. With family A, a group
            // tagged A and B must give A, while a group tagged only C is not checked.
            for (const auto& v : *random.find(line->RandomTxt)) familyHere |= v->Tag == family;
            if (familyHere) {
                EXPECT_EQ(variant->Tag, family);
            }
        }
    }
}

}  // namespace
