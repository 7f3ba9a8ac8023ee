/*
 * Holds the shared game state: it creates the single GameData object, loads the sheets at start-up
 * and wraps stored values that need more than a plain read. Instance builds the object on demand,
 * and InitGame then fills it and converts the popularity of players coming from an earlier level
 * table. Several stored values use keys that contain the current level, so the same getter answers
 * differently once CurLevel changes. ResetStatics returns the mutable statics to their initial
 * values when the app restarts within one process.
 */
#include "game/state/GameData.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/GameConfig.h"

std::unique_ptr<GameData> GameData::gameData;

std::shared_ptr<CarData> GameData::CurCar;
OrderedDict<std::string, OrderedDict<std::string, engine::Color>> GameData::CarColorDic;
bool GameData::gameIsStart = false;
int GameData::PlayedTime = 0;
std::string GameData::CurRvId;
std::string GameData::CurRvPlace;
std::string GameData::CurRvType;
bool GameData::CanFix = true;
int GameData::FtueIndex = 0;
bool GameData::OpenAbtest = false;

namespace {

template <class K, class V>
OrderedDict<K, V> MakeDict(std::initializer_list<std::pair<K, V>> items) {
    OrderedDict<K, V> d;
    for (const auto& [k, v] : items) d.set(k, v);
    return d;
}

// The versions whose popularity was counted against the old level table.
constexpr const char* kMigratedVersions[] = {"0.5.8", "0.5.9", "0.6.0", "0.6.1", "0.6.2"};

void QueueStoryMessage(const std::string& id) {
    GameManager::AddMessageInQue(id);
}

// Without a current runtime the version is empty, which matches no entry of kMigratedVersions and
// so cannot start a migration.
std::string RunningVersion() {
    return engine::Runtime::HasCurrent() ? engine::Runtime::Current().device().version : std::string();
}

}  // namespace

const OrderedDict<int, std::string> GameData::PartStarStrDic = MakeDict<int, std::string>({
    {0, "E"},
    {1, "D"},
    {2, "D+"},
    {3, "C"},
    {4, "C+"},
    {5, "B"},
    {6, "B+"},
    {7, "A"},
    {8, "A+"},
    {9, "S"},
    {10, "S+"},
    {11, "SS"},
    {12, "SSS"},
});

const OrderedDict<int, std::vector<OpeType>> GameData::OpeGroupDic = MakeDict<int, std::vector<OpeType>>({
    {0, {OpeType::Bubble, OpeType::Water}},
    {1, {OpeType::ChangeBumper}},
    {2, {OpeType::SheetMetal}},
    {3, {OpeType::Rust, OpeType::Scratch}},
    {4, {OpeType::ChangeWheel}},
    {5, {OpeType::AddOil}},
    {6, {OpeType::AddElectricity}},
    {7, {OpeType::ChangeAirChip}},
    {8, {OpeType::ChangeOilChip}},
    {9, {OpeType::GlassWater}},
    {10, {OpeType::AntiFreeze}},
    {11, {OpeType::Ignition}},
});

// ---------------------------------------------------------------------------------------------------------
// Creation

const bool GameData::resetRegistered_ = (engine::RegisterStaticReset(&GameData::ResetStatics), true);

// The values here must match the initializers of the statics above, and a new mutable static needs
// its line too; otherwise it would carry over into the restarted app.
void GameData::ResetStatics() {
    gameData.reset();
    CurCar.reset();
    CarColorDic.clear();
    gameIsStart = false;
    PlayedTime = 0;
    CurRvId.clear();
    CurRvPlace.clear();
    CurRvType.clear();
    CanFix = true;
    FtueIndex = 0;
    OpenAbtest = false;
    CarData::StaticColor = 0;
}

GameData& GameData::Instance() {
    if (!gameData) {
        // The pointer is set before InitCommonData runs, so a call to Instance from inside it
        // would find this object instead of building a second one.
        gameData.reset(new GameData());
        gameData->InitCommonData();
    }
    return *gameData;
}

// Popularity at which each level began in the old table. Level 11 is there to give level 10 an
// upper end in MigratePopularity.
GameData::GameData()
    : OldLevelExp(MakeDict<int, int>({{1, 0},
                                      {2, 460},
                                      {3, 1494},
                                      {4, 3312},
                                      {5, 6046},
                                      {6, 9796},
                                      {7, 14596},
                                      {8, 21746},
                                      {9, 30746},
                                      {10, 58696},
                                      {11, 101096}})) {}

void GameData::InitCommonData() {
    // Counted per created object, so a restart that went through ResetStatics counts as a new
    // session.
    SessionNum.Add(1);
    // Written only while the key is absent, so later sessions keep the first time.
    if (!engine::Prefs::HasKey(InstallTimeTimeKey))
        engine::Prefs::SetString(InstallTimeTimeKey, engine::Clock::Now().ToString());
}

// ---------------------------------------------------------------------------------------------------------
// Start-up

void GameData::InitGame() {
    InitCarConfigurationGLD();

    // These two guards let InitGame run again on the same object without reloading the messages or
    // replacing the car record already in memory.
    if (!messagesLoaded_) LoadMessages();
    InitDialogGld();
    InitColorGld();
    InitRefitGld();
    InitRentData();
    if (!SaveData) LoadCarRecord();

    InitGameLotteryGLD();
    InitGameTaskGLD();
    InitCurGLD();

    // The stored version must be read before it is overwritten below, since the migration compares
    // the two.
    const std::string stored = GameVersion.Get();
    const std::string running = RunningVersion();
    engine::LogError("-------------------------------" + stored + "  +++  " + running);
    MigratePopularity(stored, running);
    // Set last: at the next start stored and running versions are equal, so the conversion is not
    // applied to popularity that was already converted.
    GameVersion.Set(running);
}

// Carries progress within a level from the old table to the new one. It acts only on the first
// start of a listed version, and only when the level derived from popularity differs from the
// recorded one.
void GameData::MigratePopularity(const std::string& storedVersion, const std::string& runningVersion) {
    const bool migratedVersion = std::any_of(std::begin(kMigratedVersions), std::end(kMigratedVersions),
                                             [&](const char* v) { return runningVersion == v; });
    if (!migratedVersion || storedVersion == runningVersion) return;
    const int recorded = GameCarsSellManager::CurLevel();
    if (GameCurPopularityLevel::CarPopularityLevel() == recorded) return;
    // Level 10 is the last one whose successor, 11, exists in OldLevelExp; going beyond would
    // leave the division below without an upper end.
    if (recorded < 2 || recorded > 10) return;
    const auto row = AllPopularityLvDic.get(recorded);
    if (!row) {
        engine::LogError(engine::Format("GameData -> MigratePopularity: 知名度等级表缺少等级{0}", recorded));
        return;
    }
    const float popularity = JubKeys::GetCurrency(JubKeys::PopKey);
    const float from = static_cast<float>(OldLevelExp.get(recorded));
    const float to = static_cast<float>(OldLevelExp.get(recorded + 1));
    // Share of the old level already covered. For level 3 with popularity 2403: (2403 - 1494) /
    // (3312 - 1494) = 909 / 1818 = 0.5. If the new row begins at 2000 with a Delta of 1000, the
    // result is 0.5 * 1000 + 2000 = 2500.
    float f = (popularity - from) / (to - from);
    if (f > 1) f = 1;
    float v = f * static_cast<float>(row->Delta);
    // A full share would land exactly on CarPopularity + Delta; one point less keeps the value
    // below that bound.
    if (f == 1) v -= 1;
    JubKeys::SetCurrency(JubKeys::PopKey, v + static_cast<float>(row->CarPopularity));
}

// ---------------------------------------------------------------------------------------------------------
// Stored values with rules

int GameData::MaxLevel() {
    return GameConfig::Instance()->MaxLevel;
}

int GameData::BarnLevelCount() {
    // Before the barn sheet is read no level can be checked against it; 1 keeps the default.
    if (!gameData) return 1;
    // The floor of 1 also covers a sheet that has been read but holds no rows.
    return std::max(1, static_cast<int>(gameData->AllCarBarnGldDic.size()));
}

namespace {
constexpr StoredInt kAbTestGroup{"GameABTestGroupKey", -1};
constexpr StoredDate kSellCarRVTimer{"SellCarRVTimer"};
constexpr StoredDate kDailyLoginTime{GameData::DailyLoginSaveKey};
}  // namespace

int GameData::ABTestGroup() {
    // The stored group counts only while OpenAbtest is on; otherwise callers see group 0, whatever
    // was saved.
    return OpenAbtest ? kAbTestGroup.Get() : 0;
}

void GameData::SetABTestGroup(int value) {
    kAbTestGroup.Set(value);
}

engine::DateTime GameData::InstallTime() {
    // When no time is stored the current time is returned but not saved.
    return StoredDate{InstallTimeTimeKey}.Get(engine::Clock::Now());
}

bool GameData::FtueFinished() {
    // Steps from 80000 on count as finished.
    return CurFtueStep.Get() > 79999;
}

void GameData::AddSellCarNum(const std::string& pType) {
    // The count is taken before the increment, so 0 means this is the first sale of the type. That
    // makes the story message for "1023000" go out once, while CarSellCount grows with each sale
    // of any type.
    const int count = SellCarNum.Get(pType);
    SellCarNum.Set(pType, count + 1);
    if (count == 0 && pType == "1023000") QueueStoryMessage("S_Man_cancer");
    CarSellCount.Add(1);
}

engine::DateTime GameData::SellCarRVTimer() {
    if (kSellCarRVTimer.Exists()) {
        const engine::DateTime yesterday = engine::Clock::Today().AddDays(-1);
        return kSellCarRVTimer.Get(yesterday);
    }
    const engine::DateTime yesterday = engine::Clock::Today().AddDays(-1);
    // The first read stores its default. Without this the answer would move forward with the
    // calendar for as long as nobody set the timer.
    kSellCarRVTimer.Set(yesterday);
    return yesterday;
}

void GameData::SetSellCarRVTimer(engine::DateTime value) {
    kSellCarRVTimer.Set(value);
}

// Level 1 uses the bare key and later levels append their number: at level 3
// "MultipleBenifitTimerKey" becomes "MultipleBenifitTimerKey_3". Getter and setter must both go
// through here, or they would address different entries.
std::string GameData::MultipleBenifitKey(const char* key) {
    const int level = CurLevel.Get();
    return level == 1 ? std::string(key) : engine::Format("{0}_{1}", key, level);
}

float GameData::MultipleBenifitTimer() {
    return engine::Prefs::GetFloat(MultipleBenifitKey("MultipleBenifitTimerKey"), 0);
}
void GameData::SetMultipleBenifitTimer(float value) {
    engine::Prefs::SetFloat(MultipleBenifitKey("MultipleBenifitTimerKey"), value);
}
int GameData::MultipleBefinitValue() {
    return engine::Prefs::GetInt(MultipleBenifitKey("MultipleBefinitValueKey"), 1);
}
void GameData::SetMultipleBefinitValue(int value) {
    engine::Prefs::SetInt(MultipleBenifitKey("MultipleBefinitValueKey"), value);
}

engine::DateTime GameData::OfflineTime() {
    const std::string key = engine::Format("{0}_{1}", OfflineTimeSaveKey, CurLevel.Get());
    // The member is the fallback, so with nothing stored for this level the value last held in
    // memory is returned. The key is a named local because c_str() must stay valid during the
    // read.
    m_OfflineTime = StoredDate{key.c_str()}.Get(m_OfflineTime);
    return m_OfflineTime;
}

void GameData::SetOfflineTime(engine::DateTime value) {
    const std::string key = engine::Format("{0}_{1}", OfflineTimeSaveKey, CurLevel.Get());
    const StoredDate stored{key.c_str()};
    // A clock set back must not move the leaving time back, or returning later would pay the span again.
    if (stored.Exists() && value < stored.Get(value)) {
        engine::Log(engine::Format("GameData -> SetOfflineTime: {0} is before the stored leaving time, kept", value.ToString()));
        return;
    }
    m_OfflineTime = value;
    stored.Set(value);
}

engine::DateTime GameData::DailyLoginTime() {
    m_DailyLoginTime = kDailyLoginTime.Get(m_DailyLoginTime);
    return m_DailyLoginTime;
}

void GameData::SetDailyLoginTime(engine::DateTime value) {
    // The member is updated along with the store because DailyLoginTime passes it as the fallback.
    m_DailyLoginTime = value;
    kDailyLoginTime.Set(value);
}

int GameData::CarBarnCount() const {
    const auto row = AllCarBarnGldDic.get(CarBarnLevel.Get());
    // A level without a row in the barn sheet has no seats, which is also the answer before the
    // sheet is loaded.
    return row ? row->Seat : 0;
}

void GameData::ShowStorePopup() {
    JubDialogManager::CreateNewDialog("GameStorePopup");
}

void GameData::SetAbtestRes(bool pEnable, const std::string& pGroup, const engine::json::Json& pDic) {
    if (pEnable) {
        const int group = pGroup == "b" ? 1 : pGroup == "c" ? 2 : pGroup == "d" ? 3 : 0;
        kAbTestGroup.Set(group);
        AbtestValue.Set(pGroup);
    }
    // The A/B test is switched off: whatever the result, the group stays 0.
    kAbTestGroup.Set(0);
    engine::LogError(engine::Format("KestraSDK SetAbtestRes = {0}  {1}  {2}  {3}", pEnable ? "True" : "False",
                                    pGroup, ABTestGroup(), engine::json::WriteJson(pDic)));
}
