// Texts with inline emoji: the table read from XML, the scan in 16-bit text units, and the pictures laid
// over the placeholders of a real text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/messages/EmojiEffect.h"
#include "game/messages/EmojiTextManager.h"

namespace {

// Six rows, four of them good. One bad row has a code point that is not hexadecimal, the other a
// rectX that is not a number. The good rows share y 0.75 and differ in x, and the third name
// begins with the whole of the second.
constexpr const char* kXml = R"(<?xml version="1.0"?>
<root>
  <a><emojiFileNames>1f601</emojiFileNames><rectX>0</rectX><rectY>0.75</rectY><rectWidth>0.25</rectWidth><rectHeight>0.25</rectHeight><textTag>{emoji:0}</textTag></a>
  <b><emojiFileNames>1f44d</emojiFileNames><rectX>0.25</rectX><rectY>0.75</rectY><rectWidth>0.25</rectWidth><rectHeight>0.25</rectHeight><textTag>{emoji:1}</textTag></b>
  <c><emojiFileNames>1f44d-1f3fb</emojiFileNames><rectX>0.5</rectX><rectY>0.75</rectY><rectWidth>0.25</rectWidth><rectHeight>0.25</rectHeight><textTag>{emoji:2}</textTag></c>
  <d><emojiFileNames>2764</emojiFileNames><rectX>0.75</rectX><rectY>0.75</rectY><rectWidth>0.25</rectWidth><rectHeight>0.25</rectHeight><textTag>{emoji:3}</textTag></d>
  <broken><emojiFileNames>zz</emojiFileNames><rectX>0</rectX><rectY>0</rectY><rectWidth>1</rectWidth><rectHeight>1</rectHeight><textTag>{emoji:9}</textTag></broken>
  <nan><emojiFileNames>1f602</emojiFileNames><rectX>left</rectX><rectY>0</rectY><rectWidth>1</rectWidth><rectHeight>1</rectHeight><textTag>{emoji:8}</textTag></nan>
</root>)";

const std::string kGrin = "\U0001F601";
const std::string kThumb = "\U0001F44D";
// Begins with kThumb, itself a registered emoji, so a scan that stopped at the first match would
// show a thumb and leave the skin tone behind.
const std::string kThumbLight = "\U0001F44D\U0001F3FB";
// The placeholder that stands in the shown text for one emoji, however many code points that emoji
// has.
const std::string kEm = "\u2001";
const std::string kBad = "\uFFFD";

class Emoji : public ::testing::Test {
protected:
    Emoji() {
        manager_ = engine::GameObject::Create("EmojiTextManager")->AddComponent<EmojiTextManager>();
        manager_->ReadEmojiXml(kXml);
        atlas_ = std::make_shared<engine::Texture2D>(64, 64);
        canvas_ = engine::ui::Canvas("Canvas");
    }
    // A text box of a size, under the canvas.
    engine::Text* NewText(float width, float height, int fontSize = 30) {
        engine::ui::Node node = engine::ui::Text("ChatText", "", fontSize).Size(width, height);
        canvas_.Add(node);
        return node.Get<engine::Text>();
    }
    // Finds the pictures by child name. With shownOnly false the inactive ones are returned too,
    // which lets a test tell a hidden picture from one that was never made.
    std::vector<engine::RawImage*> Pictures(engine::Text* text, bool shownOnly = true) {
        std::vector<engine::RawImage*> out;
        for (int i = 0; i < text->transform()->childCount(); ++i) {
            auto* go = text->transform()->GetChild(i)->gameObject();
            if (go->name() != EmojiEffect::EmojiName || (shownOnly && !go->activeSelf())) continue;
            out.push_back(go->GetComponent<engine::RawImage>());
        }
        return out;
    }
    // Steps the harness twice after the call, so the checks that follow see the text and its
    // pictures after frames have run. A null atlas is passed on as it is.
    void Write(engine::Text* text, const std::string& input, std::shared_ptr<engine::Texture2D> atlas) {
        manager_->SetUITextThatHasEmoji(text, input, std::move(atlas));
        h_.Step(2);
    }

    // Declared first, so it is constructed before the canvas node and destroyed after the other
    // members.
    engine::testing::Harness h_;
    EmojiTextManager* manager_ = nullptr;
    std::shared_ptr<engine::Texture2D> atlas_;
    engine::ui::Node canvas_{"unused"};
};

TEST_F(Emoji, TheXmlRegistersGoodEntriesAndSkipsBrokenOnes) {
    EXPECT_EQ(manager_->emojiRects.size(), 4u);
    EXPECT_TRUE(manager_->emojiRects.count(kThumbLight));
    EXPECT_FLOAT_EQ(manager_->emojiRects.at(kGrin).y, 0.75f);
    // Mind the direction of the two maps: emojiCharToTags is keyed by the tag and yields the
    // emoji, while emojiTagToChars is keyed by the emoji and yields the tag.
    EXPECT_EQ(manager_->emojiCharToTags.at("{emoji:2}"), kThumbLight);
    EXPECT_EQ(manager_->emojiTagToChars.at("\u2764"), "{emoji:3}");
    EXPECT_EQ(EmojiTextManager::GetConvertedString("1f44d-1f3fb"), kThumbLight);
    EXPECT_EQ(EmojiTextManager::GetConvertedString("zz"), "");
    // Four fields, fewer than the six values of an XML row; the refusal comes back as the return
    // value.
    EXPECT_FALSE(manager_->ParseEmojiInfo("1f600|0|0|1"));
    EXPECT_EQ(EmojiTextManager::Instance(), manager_);
}

TEST_F(Emoji, TheScanTakesTheLongestKnownEmojiAndCountsShownCharacters) {
    struct Case {
        std::string input;
        std::string shown;
        // Places in the shown text, counted from 1 and including the placeholder itself: five
        // characters before it give 6. An emoji of two code points still counts once.
        std::vector<int> positions;
    };
    // A cut-off sequence such as F0 9F 98 becomes one mark, while C0 AF, ED A0 80 and F4 90 80 80
    // give one mark per byte. Marks count as shown characters: in the ED A0 80 case one character,
    // three marks and one more character come first, so the placeholder is at 6. The rocket is not
    // in the table, so it stays and yields no item.
    const Case cases[] = {
        {"给您修好了" + kGrin, "给您修好了" + kEm, {6}},
        {"ok" + kThumbLight + "!", "ok" + kEm + "!", {3}},
        {kThumb + kThumb, kEm + kEm, {1, 2}},
        {"\u2764a" + kGrin, kEm + "a" + kEm, {1, 3}},
        {"\U0001F680 rocket", "\U0001F680 rocket", {}},
        {"", "", {}},
        // Malformed UTF-8: each bad sequence shows as U+FFFD and the rest of the text stays.
        {"ab\xFF" + kGrin, "ab" + kBad + kEm, {4}},
        {"\xE4\xBD好" + kGrin, kBad + "好" + kEm, {3}},
        {"\xC0\xAFx", kBad + kBad + "x", {}},
        {"好\xED\xA0\x80的" + kGrin, "好" + kBad + kBad + kBad + "的" + kEm, {6}},
        {"\xF4\x90\x80\x80!", kBad + kBad + kBad + kBad + "!", {}},
        {"\xF0\x9F\x98", kBad, {}},
    };
    for (const auto& c : cases) {
        std::vector<EmojiItem> items;
        EXPECT_EQ(manager_->ReplaceEmoji(c.input, items), c.shown) << c.input;
        std::vector<int> positions;
        for (const auto& item : items) positions.push_back(item.pos);
        EXPECT_EQ(positions, c.positions) << c.input;
    }
    // The opposite direction to the display path: the emoji becomes its tag, again by the longest
    // match, so {emoji:2} and not {emoji:1} with a leftover.
    EXPECT_EQ(manager_->ConvertInputFieldText("hi" + kThumbLight), "hi{emoji:2}");
}

TEST_F(Emoji, APictureCoversThePlaceholderOfTheTextMesh) {
    engine::Text* text = NewText(600, 60);
    Write(text, "给您修好了" + kGrin, atlas_);
    EXPECT_EQ(text->text(), "给您修好了" + kEm);
    auto* effect = text->GetComponent<EmojiEffect>();
    ASSERT_TRUE(effect);
    // At six vertices a character, the five characters before the placeholder take 0 to 29, so
    // index 32 is the third vertex of the placeholder and the list needs at least 33 entries.
    ASSERT_GE(effect->vertexList.size(), 33u);
    auto pictures = Pictures(text);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->rectTransform()->localPosition(), effect->vertexList[32].position) << "vertex 32, pos 6";
    EXPECT_FLOAT_EQ(pictures[0]->uvRect().y, 0.75f);
    // 30 is the font size NewText uses by default, so the picture is a square of the text's own
    // size.
    EXPECT_EQ(pictures[0]->rectTransform()->sizeDelta(), glm::vec2(30, 30));
    EXPECT_EQ(pictures[0]->rectTransform()->pivot(), glm::vec2(0, 0.1f));

    // A second text with fewer emoji hides the surplus pictures and reuses the first.
    Write(text, kThumb + "和" + kGrin, atlas_);
    ASSERT_EQ(Pictures(text).size(), 2u);
    Write(text, "好" + kGrin, atlas_);
    EXPECT_EQ(Pictures(text).size(), 1u);
    // A total of 2 shows that the second write added one picture to the existing one, and that
    // this last write switched one off without destroying it.
    EXPECT_EQ(Pictures(text, false).size(), 2u);
}

TEST_F(Emoji, NoAtlasHidesEveryPictureAndACutTextPlacesNoneAfterTheCut) {
    engine::Text* text = NewText(600, 60);
    Write(text, kGrin + kGrin, atlas_);
    ASSERT_EQ(Pictures(text).size(), 2u);
    // The same text as before, so the missing atlas alone accounts for the pictures going away.
    Write(text, kGrin + kGrin, nullptr);
    EXPECT_TRUE(Pictures(text).empty());

    // One line of a few characters: the rest of the text is cut and its emoji stay hidden.
    engine::Text* narrow = NewText(200, 50);
    // Both modes matter: wrapping sends the long text to further lines, and truncating drops those
    // that do not fit the height of 50. The last emoji then has a position in the string but no
    // place in the visible mesh.
    narrow->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    narrow->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    Write(narrow, "ab" + kGrin + " cdefgh ijklmn opqrst uvwxyz" + kGrin, atlas_);
    EXPECT_EQ(Pictures(narrow).size(), 1u) << "the emoji on the shown line only";
}

TEST_F(Emoji, TheMarkupPathsReplaceTagsByTheirEmojiOrIcon) {
    engine::Text* text = NewText(600, 60);
    // Of the listed numbers, 0 is registered and in the text, 7 is in the text but not registered,
    // one field is empty, and 3 is registered but not in the text. One picture is left.
    manager_->SetChatTextEmoji(text, "hi{emoji:0}{emoji:7}", "0|7||3", atlas_);
    h_.Step(2);
    EXPECT_EQ(text->text(), "hi" + kEm + "{emoji:7}") << "an unregistered tag stays";
    EXPECT_EQ(Pictures(text).size(), 1u);

    manager_->ParseNormalIcon("{emoji:5}|0|0|0.5|0.5|2");
    manager_->ParseNormalIcon("bad|x|0|1|1|1");
    // The last field, 2, is the Type that the call below asks for. Three slots, 0 to 2, must exist
    // although only one icon was accepted.
    ASSERT_EQ(manager_->normalIcon.size(), 3u);
    engine::Text* icons = NewText(600, 60);
    manager_->SetUITextThatHasIconByAtlas(icons, "a{emoji:5}b{emoji:5}", atlas_, 2);
    h_.Step(2);
    EXPECT_EQ(icons->text(), "a" + kEm + "b" + kEm);
    EXPECT_EQ(Pictures(icons).size(), 2u);
    // Type 9 lies beyond the three slots, so the call has to report it in the log instead of
    // reading an icon map.
    manager_->SetUITextThatHasIconByAtlas(icons, "x{emoji:5}", atlas_, 9);
    h_.Step(2);
    EXPECT_TRUE(h_.log().Contains("没有填充Type为：9的Map"));
}

}  // namespace
