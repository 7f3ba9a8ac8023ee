// A damaged byte in the store or a save file costs the player only their last changes: the game reads
// the previous generation, sets the damaged file aside and tells the player once; with no good
// generation it starts empty as before.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Object.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/state/GameData.h"

namespace {

// Boots the real game scenes on a harness data folder, so a restart goes through the same loading
// as a player's start.
class PreviousGeneration : public ::testing::Test {
protected:
    PreviousGeneration() : h_({}, [](engine::Runtime& rt) { GameScenes::Boot(rt); }), ui_(h_) {}

    std::string File(const std::string& name) const { return h_.dataDir() + "/" + name; }
    // An assertion in a helper leaves only the helper; the calling test runs on after a failure
    // here.
    void AtStart() { ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0)); }
    // One frame's changes, on disk.
    void Settle() {
        h_.Step(2);
        // Files are written in the background, so without this wait the damage could hit a file
        // that is about to be replaced.
        engine::DiskWriter::Get().WaitIdle();
    }
    // Overwrites the first byte in place. Opening for both reading and writing keeps the rest of
    // the file, so the length stays the same and only the content is bad.
    static void Damage(const std::string& path) {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0);
        f.put('#');
    }
    bool ToldThePlayer() const {
        const std::string line = GameLocalization::Get("txt_tip_save_restored");
        // Looks through the live tips for the localized line; a tip without a text object is
        // passed over.
        for (auto* tip : engine::FindObjectsOfType<JubTipMessage>())
            if (tip->TipText && tip->TipText->text() == line) return true;
        return false;
    }
    void StartAndLoad() {
        AtStart();
        GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 15.0));
        h_.Step(2);
    }

    // Declared before ui_, which is constructed from it.
    engine::testing::Harness h_;
    engine::testing::UiDriver ui_;
};

TEST_F(PreviousGeneration, ABadByteInTheStoreGivesBackTheGenerationBeforeAndTellsThePlayer) {
    AtStart();
    GameData::CurFtueStep.Set(90001);
    JubKeys::SetCurrency(JubKeys::GoldKey, 12000);
    Settle();
    // This second write makes the generation holding 12000 the previous one. Damage to the newest
    // file then costs the 7000 and nothing older.
    JubKeys::SetCurrency(JubKeys::GoldKey, 7000);
    h_.Step(1);
    engine::DiskWriter::Get().WaitIdle();
    Damage(File("prefs.json"));

    h_.Restart();
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), 12000);
    // Set in the same generation as the 12000, so it comes back together with it.
    EXPECT_EQ(GameData::CurFtueStep.Get(), 90001);
    EXPECT_TRUE(engine::Files::Exists(File("prefs.json.bad")));
    EXPECT_TRUE(h_.log().Contains("previous generation"));
    StartAndLoad();
    EXPECT_TRUE(ToldThePlayer());

    // Written back whole: the next start reads it without a word.
    Settle();
    h_.Restart();
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), 12000);
    StartAndLoad();
    // The tip belongs to the run that fell back to the older generation, not to later ones.
    EXPECT_FALSE(ToldThePlayer());
}

TEST_F(PreviousGeneration, ABadByteInTheCarFileGivesBackTheCarsBefore) {
    AtStart();
    // Builds a separate record per number, so the two purchases are two cars.
    auto car = [](int number) {
        auto c = std::make_shared<CarData>();
        c->Type = "1001000";
        c->Init(false);
        c->BuyCarNum = number;
        return c;
    };
    GameData::Instance().BuyCar(car(1));
    Settle();
    GameData::Instance().BuyCar(car(2));
    Settle();
    Damage(File("carrecf.rec"));

    h_.Restart();
    AtStart();
    ASSERT_TRUE(GameData::Instance().SaveData);
    // The generation before held car 1 alone; car 2 was in the damaged file.
    EXPECT_EQ(GameData::Instance().SaveData->AllCarDic.keys(), std::vector<std::string>{"1"});
    EXPECT_TRUE(engine::Files::Exists(File("carrecf.rec.bad")));
    StartAndLoad();
    EXPECT_TRUE(ToldThePlayer());
}

TEST_F(PreviousGeneration, WithNoGoodGenerationTheGameStartsEmpty) {
    AtStart();
    JubKeys::SetCurrency(JubKeys::GoldKey, 12000);
    Settle();
    Damage(File("prefs.json"));
    // Takes the fallback away, leaving the damaged file as the one candidate.
    std::filesystem::remove(File("prefs.json.prev"));
    h_.Restart();
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), 0);
    EXPECT_TRUE(engine::Files::Exists(File("prefs.json.bad")));
    StartAndLoad();
    // Nothing was restored, so the message about a restored save must not appear.
    EXPECT_FALSE(ToldThePlayer());
}

}  // namespace
