// Every button a player sees reads as a word of the current language, never an object name or a key, and
// every label key the code uses has a text in all ten language files.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "tests/game/TutorialDone.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "tests/game/frame/SourceScan.h"

namespace {

// One row links a device language to the text file that must serve it. The file name has no folder
// or extension, because ReadLanguageFile adds both.
struct LanguageFile {
    const char* system;  // the device's language
    const char* file;
    // Null where the exact wording is not pinned down; those languages still go through the
    // general label checks.
    const char* start;   // the start button's label
};
constexpr LanguageFile kFiles[] = {
    {"English", "language_en", "Start"},        {"ChineseSimplified", "language_zh_hans", "开始游戏"},
    {"Japanese", "language_ja", nullptr},       {"Korean", "language_ko", nullptr},
    {"Russian", "language_ru", nullptr},        {"French", "language_fr", nullptr},
    {"Italian", "language_it", nullptr},        {"German", "language_de", nullptr},
    {"Spanish", "language_es", nullptr},        {"Portuguese", "language_pt", nullptr},
};

// Splits a file into keys and texts. A file that cannot be opened gives an empty map rather than
// an error, so a caller has to check for emptiness itself.
std::map<std::string, std::string> ReadLanguageFile(const std::string& name) {
    std::ifstream in(std::string(BREVALTO_RESOURCES_DIR) + "/" + name + ".txt");
    std::map<std::string, std::string> out;
    for (std::string line; std::getline(in, line);) {
        // The first separator counts, so "a = b = c" becomes key "a" with text "b = c".
        const size_t eq = line.find(" = ");
        // Comment lines are recognised only when the slashes stand in the first column. Blank
        // lines drop out because they hold no separator.
        if (line.rfind("//", 0) == 0 || eq == std::string::npos) continue;
        // The 3 is the length of " = ". If a key appears twice in a file, the later text replaces
        // the earlier one.
        out[line.substr(0, eq)] = line.substr(eq + 3);
    }
    return out;
}

// Tells text in another script from plain English. One byte outside ASCII is enough, so a Chinese
// label with Latin letters or digits in it also passes.
bool HasNonAscii(const std::string& s) {
    // The bytes must be unsigned here: where plain char is signed, UTF-8 bytes from 0x80 up would
    // read as negative numbers and the comparison would never hold.
    for (unsigned char c : s)
        if (c >= 0x80) return true;
    return false;
}

// Keys of button labels the code names: the label keys given to FrameUi and every "txt_btn_" literal.
std::set<std::string> LabelKeysInCode() {
    std::set<std::string> keys;
    for (const auto& code : sourcescan::Sources()) {
        // This pass takes literals beginning with "txt_" from the button calls, whatever follows
        // that prefix. The bare "txt_btn_" is left out since it is the front half of a key, not a
        // key.
        for (const auto& args : sourcescan::CallLiterals(code, "LabelledButton("))
            for (const auto& lit : args)
                if (lit.rfind("txt_", 0) == 0 && lit != "txt_btn_") keys.insert(lit);
        // This pass looks at the literals outside those calls too. The size test again drops a
        // bare prefix, and the set absorbs keys found by both passes.
        for (const auto& lit : sourcescan::Literals(code))
            for (const std::string prefix : {"txt_btn_", "txt_com_btn_"})
                if (lit.rfind(prefix, 0) == 0 && lit.size() > prefix.size()) keys.insert(lit);
    }
    return keys;
}

// Judges the buttons that are tappable at the moment of the call, so the screen in question has to
// be up already. The checks do not stop at the first bad label, so one run names them all.
void ExpectReadableLabels(const char* where, const char* language) {
    const auto buttons = engine::UiQuery::Tappables();
    // Without this, a screen with no buttons would pass because the loop below has nothing to
    // check.
    EXPECT_FALSE(buttons.empty()) << where;
    for (const auto& b : buttons) {
        EXPECT_FALSE(b.label.empty()) << language << ", " << where << ": " << b.name << " has no label";
        EXPECT_NE(b.label, b.name) << language << ", " << where;
        // With a start position of 0, rfind gives 0 exactly when the label begins with "txt_", so
        // any other result is fine.
        EXPECT_NE(b.label.rfind("txt_", 0), 0u) << language << ", " << where << ": " << b.name << " shows its key";
    }
}

TEST(ButtonLabelsTest, EveryLabelKeyTheCodeUsesHasATextInEveryLanguageFile) {
    const auto keys = LabelKeysInCode();
    // The main screen's buttons take "txt_btn_" and their name.
    ASSERT_TRUE(keys.count("txt_btn_start")) << "the scan found no label keys";
    const auto english = ReadLanguageFile("language_en");
    std::set<std::string> all = keys;
    // Keys put together from a prefix and a button name never appear whole in the code, so the
    // scan cannot find them. The English file supplies them, and the other languages are then held
    // to the same list.
    for (const auto& [key, text] : english)
        if (key.rfind("txt_btn_", 0) == 0) all.insert(key);
    for (const auto& f : kFiles) {
        const auto texts = ReadLanguageFile(f.file);
        // An unreadable file ends the test here instead of reporting every key as missing.
        ASSERT_FALSE(texts.empty()) << f.file;
        for (const auto& key : all) {
            const auto it = texts.find(key);
            // This has to be an assertion that stops the test, because the next lines read through
            // the iterator.
            ASSERT_NE(it, texts.end()) << key << " is missing from " << f.file;
            EXPECT_FALSE(it->second.empty()) << key << " in " << f.file;
            // A label left in English would pass the emptiness check, so the Chinese file gets
            // this extra one. The std::string makes the comparison look at characters and not at
            // pointers.
            if (std::string(f.file) == "language_zh_hans") {
                EXPECT_TRUE(HasNonAscii(it->second)) << key << " is not written in Chinese";
            }
        }
    }
}

// Played in each language: the loading popup, the main screen and the confirmation popup.
TEST(ButtonLabelsTest, ButtonsReadInTheDeviceLanguage) {
    // The language is an option of the runtime, so each row starts its own harness, which is gone
    // again before the next row begins.
    for (const auto& f : kFiles) {
        engine::RuntimeOptions o;
        o.device.systemLanguage = f.system;
        engine::testing::Harness h(o, [](engine::Runtime& rt) {
            test_player::TutorialDone();
            GameScenes::Boot(rt);
        });
        engine::testing::UiDriver ui(h);
        // The labels are read after the start button can be tapped, since before that the popup
        // may still be building up.
        ASSERT_TRUE(h.StepUntil([&] { return ui.IsTappable(GameLoadingPopup::StartBtn); }, 20.0)) << f.system;
        ExpectReadableLabels("loading", f.system);
        if (f.start) {
            const auto* start = engine::UiQuery::Find(GameLoadingPopup::StartBtn);
            EXPECT_EQ(engine::UiQuery::LabelOf(start), f.start);
        }
        ASSERT_TRUE(ui.Tap(GameLoadingPopup::StartBtn)) << ui.last();
        ASSERT_TRUE(h.StepUntil([] { return !GameManager::InLoading; }, 10.0)) << f.system;
        ExpectReadableLabels("main screen", f.system);
        ASSERT_NE(JubConfirmPopup::ShowPop(), nullptr);
        // Gives the popup half a second to appear, so that its buttons are among the tappable ones
        // when the labels are read.
        h.Advance(0.5);
        ExpectReadableLabels("confirmation", f.system);
    }
}

// A label too long for its button shrinks until it fits, down to the caption's smallest size.
TEST(ButtonLabelsTest, LongLabelsShrinkIntoTheirButtons) {
    engine::RuntimeOptions o;
    o.device.systemLanguage = "English";
    engine::testing::Harness h(o, [](engine::Runtime& rt) {
        test_player::TutorialDone();
        GameScenes::Boot(rt);
    });
    engine::testing::UiDriver ui(h);
    ASSERT_TRUE(h.StepUntil([&] { return ui.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
    ASSERT_TRUE(ui.Tap(GameLoadingPopup::StartBtn)) << ui.last();
    ASSERT_TRUE(h.StepUntil([] { return !GameManager::InLoading; }, 10.0));
    // Every caption of the main screen within its rectangle, and one given a label far too long.
    int checked = 0;
    // The first pass measures the captions as they are. It has to come first, because the second
    // overwrites them with the long text.
    for (const bool tooLong : {false, true}) {
        for (const auto& b : engine::UiQuery::Tappables()) {
            // A button without a "Text" child, or whose child carries no Text component, has no
            // caption to measure and is passed over. The counter at the end keeps this from hiding
            // everything.
            auto* caption = b.gameObject->transform()->Find("Text");
            auto* text = caption ? caption->gameObject()->GetComponent<engine::Text>() : nullptr;
            if (!text) continue;
            if (tooLong) text->SetText("Sell this car to the highest bidder today");
            // Lays the text out now, so the character boxes and font size read below belong to the
            // current string.
            text->ForceMeshUpdate();
            const engine::Rect r = text->rectTransform()->rect();
            for (const auto& c : text->textInfo().characterInfo) {
                if (!c.isVisible) continue;
                // Boxes and rectangle share the caption's local space. Half a unit of overhang is
                // allowed: a rectangle from -50 to 50 accepts characters between -50.5 and 50.5.
                EXPECT_GE(c.bottomLeft.x, r.x - 0.5f) << b.name << " \"" << text->text() << "\"";
                EXPECT_LE(c.topRight.x, r.x + r.width + 0.5f) << b.name << " \"" << text->text() << "\"";
                EXPECT_GE(c.bottomLeft.y, r.y - 0.5f) << b.name << " \"" << text->text() << "\"";
                EXPECT_LE(c.topRight.y, r.y + r.height + 0.5f) << b.name << " \"" << text->text() << "\"";
            }
            if (tooLong) {
                // Staying inside could also come from wrapping or cutting, so the long text must
                // be laid out at a size below the one configured.
                EXPECT_LT(text->cachedFontSize(), static_cast<float>(text->fontSize())) << b.name;
            }
            ++checked;
        }
    }
    // The count runs over both passes: if both see the same captions, at least 11 of them are
    // needed to get past 20.
    EXPECT_GT(checked, 20);
}

}  // namespace
