// The chat as it shows on the screen: the newest line and the options in view and uncovered as a chat
// goes on, and the quiz result popup drawn above the chat, its buttons answering taps.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/messages/ComDialogLineItem.h"
#include "game/messages/ComDialogQuestionPopup.h"
#include "game/messages/ConDialogSelectItem.h"
#include "game/platform/JubAdsBtnRv.h"
#include "tests/game/messages/MessagesTestSupport.h"

namespace {

using messages_test::PhoneGame;

class ChatScreen : public PhoneGame {
protected:
    void SetUp() override { PlayToLot(); }

    void OpenChat(const std::string& group) {
        ComDialogPopup::CleanMessages();
        ComDialogPopup::AddMessage(group);
        ASSERT_FALSE(Messages().empty());
        ASSERT_NO_FATAL_FAILURE(OpenPhone());
        ComDialogMessageItem* entry = EntryOf(group);
        ASSERT_TRUE(entry);
        ASSERT_TRUE(ui_.Tap(engine::Format("ComDialogMessageItem_{0}/ViewBtn", entry->SelfMessage->Index))) << ui_.last();
    }
    static std::string Option(int n) { return engine::Format("ConDialogSelectItem_{0}/ScaleRoot/NormalBtn", n); }

    ComDialogLineItem* NewestLine() {
        ComDialogLineItem* newest = nullptr;
        for (int i = 0; i < Phone()->DialogRoot->childCount(); ++i)
            if (auto* item = Phone()->DialogRoot->GetChild(i)->gameObject()->GetComponent<ComDialogLineItem>()) newest = item;
        return newest;
    }
    // The part of a line that shows: its picture or its bubble.
    static engine::GameObject* Shown(ComDialogLineItem& item) {
        engine::GameObject* frame = item.TextureImage ? item.TextureImage->transform()->parent()->gameObject() : nullptr;
        return frame && frame->activeInHierarchy() ? frame : item.DialogBgRect->gameObject();
    }
    // Inside the screen, and what a finger at its centre reaches is the line itself.
    void ExpectInViewUncovered(engine::GameObject* go, const std::string& what) {
        SCOPED_TRACE(what);
        const auto rect = engine::UiQuery::ScreenRect(go);
        ASSERT_TRUE(rect);
        const auto& d = engine::Runtime::Current().device();
        EXPECT_GE(rect->x, 0.0f);
        EXPECT_GE(rect->y, 0.0f);
        EXPECT_LE(rect->x + rect->width, static_cast<float>(d.screenWidth) + 0.5f);
        EXPECT_LE(rect->y + rect->height, static_cast<float>(d.screenHeight) + 0.5f);
        const auto hit = engine::UiRaycaster::Raycast(*engine::UiQuery::ScreenCenter(go));
        ASSERT_TRUE(hit.isValid());
        EXPECT_TRUE(hit.gameObject == go || hit.gameObject->transform()->IsChildOf(go->transform()))
            << "covered by " << engine::UiQuery::PathOf(hit.gameObject);
    }
};

TEST_F(ChatScreen, TheNewestLineAndTheOptionsStayInViewAsTheChatGoesOn) {
    ASSERT_NO_FATAL_FAILURE(OpenChat("R_Fix_wash"));
    ASSERT_TRUE(h_.StepUntil([&] { return ui_.IsTappable(Option(1)); }, 30.0));
    h_.Advance(0.5);
    ExpectInViewUncovered(Shown(*NewestLine()), "the check list");
    for (int n : {1, 2}) ExpectInViewUncovered(engine::UiQuery::Find(Option(n)), "option " + std::to_string(n));
    // The car picture above stays tappable: no option lies over it.
    ComDialogLineItem* picture = Phone()->LineItemDic.get("R_Fix_wash_1_2").Get();
    ASSERT_TRUE(picture);
    ExpectInViewUncovered(Shown(*picture), "the car picture");

    // Accepting adds the player's reply and the customer's thanks below: the column scrolls to them.
    ASSERT_TRUE(ui_.Tap(Option(1))) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([&] { return Phone()->m_LastLine && Phone()->m_LastLine->Id == "R_Fix_wash_1_5"; }, 10.0));
    h_.Advance(0.8);
    ExpectInViewUncovered(Shown(*NewestLine()), "the thanks");
    const auto first = engine::UiQuery::ScreenRect(Phone()->LineItemDic.get("R_Fix_wash_1_1")->DialogBgRect->gameObject());
    ASSERT_TRUE(first);
    EXPECT_GT(first->y + first->height, 0.0f);
}

TEST_F(ChatScreen, TheQuizResultPopupDrawsAboveTheChatAndItsButtonsWork) {
    struct Case {
        const char* answer;       // the option tapped
        const char* button;       // the quiz popup's button then tapped
        const char* lastLine;     // where the chat ends
    };
    // A right answer opens the result popup made outside the UI root; a wrong one ends on the restart offer.
    const Case cases[] = {
        {"ConDialogSelectItem_1/ScaleRoot/NormalBtn", "ComDialogQuestionPopup/Content/RvBtn", "S_xiatian_01_1_7"},
        {"ConDialogSelectItem_1/ScaleRoot/NormalBtn", "ComDialogQuestionPopup/Content/CloseBtn", "S_xiatian_01_1_6"},
        {"ConDialogSelectItem_2/ScaleRoot/NormalBtn", "ComDialogQuestionPopup/Content/CloseBtn", "S_xiatian_01_1_8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + c.button);
        ASSERT_NO_FATAL_FAILURE(OpenChat("S_xiatian_01"));
        ASSERT_TRUE(h_.StepUntil([&] { return ui_.IsTappable(c.answer); }, 30.0));
        ASSERT_TRUE(ui_.Tap(c.answer)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([&] { return ui_.IsTappable(c.button); }, 15.0)) << engine::UiQuery::CheckTap(c.button).message;
        auto* quiz = engine::FindObjectsOfType<ComDialogQuestionPopup>().front();
        // Drawn: the panel's own colour at a point of it clear of its texts and buttons.
        auto* panel = quiz->scaleParent->GetComponent<engine::Image>();
        ASSERT_TRUE(panel);
        const auto rect = engine::UiQuery::ScreenRect(panel->gameObject());
        const auto picture = engine::Rendering::RenderScreen();
        ASSERT_TRUE(picture && rect);
        const auto pixel = picture->GetPixel32(static_cast<int>(rect->x + 12), static_cast<int>(rect->y + rect->height / 2));
        const auto want = panel->color();
        EXPECT_NEAR(pixel.r, want.r * 255, 3);
        EXPECT_NEAR(pixel.g, want.g * 255, 3);
        EXPECT_NEAR(pixel.b, want.b * 255, 3);
        ASSERT_TRUE(ui_.Tap(c.button)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([&] { return !Phone()->DialogCoro.IsRunning(); }, 30.0)) << "the chat goes on to its end";
        EXPECT_EQ(Phone()->m_LastLine->Id, c.lastLine);
        EXPECT_TRUE(engine::FindObjectsOfType<ComDialogQuestionPopup>().empty());
        h_.Advance(3.0);
        Phone()->ClosePopup();
        ASSERT_TRUE(h_.StepUntil([] { return !ComDialogPopup::Instance; }, 3.0));
    }
}

}  // namespace
