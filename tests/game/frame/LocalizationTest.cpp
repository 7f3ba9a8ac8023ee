// The game language from the device, the language files' line format and lookups, and the shipped files.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameByteReader.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameUILocalizeView.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/CarAttrition.h"
#include "game/state/CarConfiguration.h"
#include "game/state/EconomyRows.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"
#include "game/state/PartData.h"

namespace {

// Options for a device that differs from the defaults only in the language it reports.
engine::RuntimeOptions Device(const std::string& systemLanguage) {
    engine::RuntimeOptions options;
    options.device.systemLanguage = systemLanguage;
    return options;
}

// Serves `text` as the English file and nothing else.
void ServeEnglish(std::string text) {
    // The loader receives a bare name such as "language_en", with no folder or extension. It owns
    // the moved text through its capture, so it can be called after this function has returned.
    // Install it before the first lookup, since that is when the file is read.
    GameLocalization::loadFunction =
        [text = std::move(text)](const std::string& path) -> std::optional<std::string> {
        if (path == "language_en") return text;
        return std::nullopt;
    };
}

// The file names checked against English below. A language added to the game needs its file listed
// here, or its keys go unchecked.
constexpr const char* kAllFiles[] = {"language_en", "language_zh_hans", "language_ja", "language_ko",
                                     "language_ru", "language_fr",      "language_it", "language_de",
                                     "language_es", "language_pt"};

}  // namespace

TEST(LocalizationTest, SystemLanguagePicksTheGameLanguageAndItsFile) {
    struct Case {
        const char* system;
        GameLanguage language;
        const char* file;
        const char* carName;
    };
    // Three reported Chinese names and the code "zh-Hans" all lead to the simplified file. A
    // language without a file, such as "Dutch", falls back to English, and so does the unlisted
    // spelling "en". Car names are translated in Chinese only, so the other rows expect the
    // English name.
    const Case cases[] = {
        {"English", GameLanguage::English, "language_en", "Ardena Classic"},
        {"Chinese", GameLanguage::ChineseSimplified, "language_zh_hans", "阿德纳经典"},
        {"ChineseSimplified", GameLanguage::ChineseSimplified, "language_zh_hans", "阿德纳经典"},
        {"ChineseTraditional", GameLanguage::ChineseSimplified, "language_zh_hans", "阿德纳经典"},
        {"zh-Hans", GameLanguage::ChineseSimplified, "language_zh_hans", "阿德纳经典"},
        {"Japanese", GameLanguage::Japanese, "language_ja", "Ardena Classic"},
        {"Korean", GameLanguage::Korean, "language_ko", "Ardena Classic"},
        {"Russian", GameLanguage::Russia, "language_ru", "Ardena Classic"},
        {"French", GameLanguage::French, "language_fr", "Ardena Classic"},
        {"Italian", GameLanguage::Italien, "language_it", "Ardena Classic"},
        {"German", GameLanguage::German, "language_de", "Ardena Classic"},
        {"Spanish", GameLanguage::Spanish, "language_es", "Ardena Classic"},
        {"Portuguese", GameLanguage::Portuguese, "language_pt", "Ardena Classic"},
        {"Dutch", GameLanguage::English, "language_en", "Ardena Classic"},
        {"en", GameLanguage::English, "language_en", "Ardena Classic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        // Each case needs a runtime of its own, because the language no longer changes once a run
        // has settled it.
        engine::testing::Harness app(Device(c.system));
        // This lookup comes first because it is what triggers the choice; the language, file name
        // and stored preference checked after it are its results.
        EXPECT_EQ(GameLocalization::Get("txt_name_car_1001000"), c.carName);
        EXPECT_EQ(GameLocalization::gameLanguage, c.language);
        EXPECT_EQ(GameLocalization::mLanguage, c.file);
        EXPECT_EQ(engine::Prefs::GetString("Language"), c.file);
    }
}

TEST(LocalizationTest, LanguageStaysFixedForTheRun) {
    engine::testing::Harness app(Device("English"));
    // The first lookup loads the file, the second settles the choice for the rest of the run.
    EXPECT_EQ(GameLocalization::Get("txt_units_km"), "km");
    EXPECT_EQ(GameLocalization::Get("txt_units_year"), "yr/");
    // The device switches language in the middle of the run, and a frame passes so that any
    // reaction would show. The texts and the language must stay English.
    app.runtime().device().systemLanguage = "ChineseSimplified";
    app.Step();
    EXPECT_EQ(GameLocalization::Get("txt_units_km"), "km");
    EXPECT_EQ(GameLocalization::gameLanguage, GameLanguage::English);
}

TEST(LocalizationTest, LinesOfALanguageFile) {
    // The byte-order mark below is a string literal of its own because a hex escape takes in every
    // hex digit that follows: joined to "first", the "f" would become part of the last escape. The
    // mark must not end up in the first key, or looking up "first" would fail.
    engine::testing::Harness app(Device("English"));
    // Written by a Windows editor: a byte-order mark, CR LF line ends, a tab before one key.
    ServeEnglish(
        "\xEF\xBB\xBF"
        "first = First line\r\n"
        "title = Hello\\nWorld\r\n"
        "a==b\r\n"
        "empty =\r\n"
        "blank = \r\n"
        "// note = x\r\n"
        "no equals sign here\r\n"
        "=orphan\r\n"
        "\r\n"
        "\tshop = Shop\r\n"
        "shop Mobile = Shop (phone)\r\n"
        "dup = one\r\n"
        "dup = two\r\n"
        "last = no line end");
    struct Case {
        const char* key;
        const char* text;
    };
    // A line splits at its first equals sign, so "a==b" gives "=b". With nothing after the sign
    // ("empty =") the lookup falls back to the key, while one space ("blank = ") stores an empty
    // text. Comment lines and lines without a sign also show the key. The "shop Mobile" entry wins
    // over plain "shop", and of two equal keys the later one counts.
    const Case cases[] = {
        {"first", "First line"},
        {"title", "Hello\nWorld"},
        {"a", "=b"},
        {"empty", "empty"},
        {"blank", ""},
        {"// note", "// note"},
        {"no equals sign here", "no equals sign here"},
        {"shop", "Shop (phone)"},
        {"dup", "two"},
        {"last", "no line end"},
        {"missing_key", "missing_key"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameLocalization::Get(c.key), c.text) << c.key;
    // A missing key serves as its own format string, so its placeholder is still filled in.
    EXPECT_EQ(GameLocalization::Format("txt_missing {0}", 7), "txt_missing 7");
}

TEST(LocalizationTest, MissingLanguageFileShowsEveryKeyQuietly) {
    engine::testing::Harness app(Device("German"));
    // The loader finds no file at all. Lookups then return the key, also on the second call,
    // without logging, and no language is stored, so the failed choice is not remembered.
    GameLocalization::loadFunction = [](const std::string&) { return std::optional<std::string>(); };
    app.log().Clear();
    EXPECT_EQ(GameLocalization::Get("txt_units_km"), "txt_units_km");
    EXPECT_EQ(GameLocalization::Get("txt_units_km"), "txt_units_km");
    EXPECT_TRUE(app.log().Lines().empty());
    EXPECT_FALSE(engine::Prefs::HasKey("Language"));
}

TEST(LocalizationTest, MultiLanguageTableServesItsSelectedColumn) {
    engine::testing::Harness app(Device("English"));
    // The header row names the languages and the first column holds the keys. Quoted cells may
    // contain commas and line breaks, and a doubled quote stands for one. The row "short" has no
    // German cell, so its lookup gives the key.
    const std::string table =
        "KEY,English,Deutsch\n"
        "hello,Hello,Hallo\n"
        "quoted,\"Cars, cars\",\"Sag \"\"Hallo\"\"\"\n"
        "multi,\"two\nlines\",zwei\n"
        "short,Only\n"
        ",skipped,row\n";
    GameLocalization::loadFunction = [table](const std::string& path) -> std::optional<std::string> {
        if (path == GameLocalization::TableResource) return table;
        return std::nullopt;
    };
    ASSERT_TRUE(GameLocalization::LoadAndSelect("Deutsch"));
    EXPECT_EQ(GameLocalization::Get("hello"), "Hallo");
    EXPECT_EQ(GameLocalization::Get("quoted"), "Sag \"Hallo\"");
    EXPECT_EQ(GameLocalization::Get("multi"), "zwei");
    EXPECT_EQ(GameLocalization::Get("short"), "short");
    ASSERT_TRUE(GameLocalization::SelectLanguage("English"));
    EXPECT_EQ(GameLocalization::Get("quoted"), "Cars, cars");
    EXPECT_EQ(GameLocalization::Get("multi"), "two\nlines");
    // With the table, the stored preference is the column name, where the single files store their
    // file name.
    EXPECT_EQ(engine::Prefs::GetString("Language"), "English");
}

// Every shipped file loads with the same keys, and English and Simplified Chinese hold a text for
// every key the game builds from its sheets and types.
TEST(LocalizationTest, ShippedFilesCoverTheKeysTheGameLooksUp) {
    engine::testing::Harness app(Device("English"));
    // Reading the files directly bypasses the language choice, so one runtime can go through all
    // ten.
    auto english = GameByteReader::Open("language_en").ReadDictionary();
    ASSERT_FALSE(english.empty());
    for (const char* file : kAllFiles) {
        auto texts = GameByteReader::Open(file).ReadDictionary();
        std::set<std::string> missing;
        for (const auto& [key, text] : english)
            if (!texts.contains(key)) missing.insert(key);
        // The message is built only when the check fails, and then the set is not empty, so
        // begin() may be dereferenced.
        EXPECT_TRUE(missing.empty()) << file << " lacks " << *missing.begin();
        // The loop above finds keys a file lacks; equal sizes then rule out extra ones, so both
        // together prove the same key set.
        EXPECT_EQ(texts.size(), english.size()) << file;
    }

    GameData& data = GameData::Instance();
    data.InitGame();
    std::set<std::string> keys;
    for (const auto& [type, car] : data.AllCarConfigurationDic) {
        keys.insert(car->NameKey());
        keys.insert(car->DesKey());
        keys.insert(engine::Format("txt_name_car_{0}", type));
    }
    for (const auto& wear : data.AllCarAttritionList) keys.insert(wear->DesKey());
    for (const auto& [id, dealer] : data.AllCarDealerDic) keys.insert(dealer->DesKey());
    // The range is swept by number, including values that have no type. For those OpeTypeName
    // returns the number itself as text, for example "57" for an unnamed 57, and they are skipped.
    for (int v = 0; v <= 120; ++v) {
        OpeData ope;
        ope.Type = static_cast<OpeType>(v);
        if (OpeTypeName(ope.Type) != std::to_string(v)) keys.insert(ope.GetNameKey());
    }
    // There is no such filter here: each value from 0 to 11 must give a key that has a text. A
    // part type beyond 11 would need a higher bound to be covered.
    for (int v = 0; v <= 11; ++v) {
        PartData part;
        part.Type = static_cast<PartType>(v);
        keys.insert(part.GetNameKey());
    }
    for (const char* currency : {"Gold", "Gem", "Popularity"})
        keys.insert(JubKeys::GetNotEnoughKey(currency));
    for (int i = 1; i <= 10; ++i) keys.insert(engine::Format("txt_tip_{0}", i));
    // Guards against a sheet that failed to load, which would leave few keys to check and let the
    // test pass.
    EXPECT_GT(data.AllCarConfigurationDic.size(), 30u);

    auto chinese = GameByteReader::Open("language_zh_hans").ReadDictionary();
    for (const auto& key : keys) {
        // The [] lookup inserts an empty text for an absent key, so missing and blank entries fail
        // alike. It also grows the dictionary, which is harmless only because the sizes were
        // compared earlier.
        EXPECT_FALSE(english[key].empty()) << "English lacks " << key;
        EXPECT_FALSE(chinese[key].empty()) << "Chinese lacks " << key;
        // An equal text in both languages means an entry was copied without being translated.
        EXPECT_NE(english[key], chinese[key]) << key;
    }
}

TEST(LocalizationTest, LocalizeViewShowsItsTextOnceWhenFirstShown) {
    engine::testing::Harness app(Device("ChineseSimplified"));
    auto make = [](const std::string& key, const std::string& shown, std::vector<std::string> suffixes = {}) {
        auto* go = engine::GameObject::Create("Label");
        // The object is inactive while it is put together, so the view is first shown only after
        // its key, suffixes and label text are set. Activating it earlier would look up an empty
        // key.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Text>()->SetText(shown);
        auto* view = go->AddComponent<GameUILocalizeView>();
        view->key = key;
        view->PosStrs = std::move(suffixes);
        return go;
    };
    auto* byKey = make("txt_units_km", "");
    auto* byText = make("", "txt_com_title_full");
    auto* unknown = make("txt_not_in_any_file", "old");
    // The three sources of a text: the view's key, the label's own text when the key is empty, and
    // a key found in no file, which replaces "old" with the key itself.
    for (auto* go : {byKey, byText, unknown}) go->SetActive(true);
    EXPECT_EQ(byKey->GetComponent<engine::Text>()->text(), "公里");
    EXPECT_EQ(byText->GetComponent<engine::Text>()->text(), "已满级");
    EXPECT_EQ(unknown->GetComponent<engine::Text>()->text(), "txt_not_in_any_file");

    // Shown again later: the text is not looked up a second time.
    byKey->GetComponent<engine::Text>()->SetText("changed");
    byKey->SetActive(false);
    byKey->SetActive(true);
    app.Step();
    EXPECT_EQ(byKey->GetComponent<engine::Text>()->text(), "changed");

    // A random suffix picks one of several keys.
    std::set<std::string> seen;
    // If the three suffixes are equally likely, the chance that 40 picks miss one of them is about
    // 3 x (2/3)^40, below one in a million, so the count of three is stable.
    for (int i = 0; i < 40; ++i) {
        auto* tip = make("txt_tip_", "", {"1", "2", "3"});
        tip->SetActive(true);
        seen.insert(tip->GetComponent<engine::Text>()->text());
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen.contains(GameLocalization::Get("txt_tip_2")));

    // On an image the text is a picture's path.
    engine::Sprite::Register("Icons/test_badge", 64, 32, {200, 100, 50, 255});
    auto* go = engine::GameObject::Create("Badge");
    go->SetActive(false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    // The key is no language entry, so the lookup returns it unchanged and it works as the sprite
    // path. The view then sizes the rectangle to the picture, 64 by 32.
    go->AddComponent<GameUILocalizeView>()->key = "Icons/test_badge";
    go->SetActive(true);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(64, 32));
}
