// Run-time permissions: the handler's bus outcomes, the plug-in manager's storage check and album pick with
// their stored refusal, and the settings rows that open the app's system settings page.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/PermissionPlugin.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/platform/GamePermissionSet.h"
#include "game/platform/JubPermissionHandler.h"
#include "game/platform/JubPluginManager.h"
#include "tests/game/platform/PlatformTestSupport.h"

using namespace platform_test;

namespace {

// Drives the permission handler, the plug-in manager's storage routines and the settings rows on a
// simulated device, where a test picks the platform and the answer the permission plug-in gives.
// BusOutcomes listens on three JubEvents fields and turns what arrives into text, so outcome, name
// and order are compared in one vector. The handler tests need just a bare harness, while
// StorageFlow and PermissionRows first play to the first gameplay scene to reach the running
// game's manager and dialogs. Steps inside a test build on each other through the plug-in's state
// and engine::Prefs, so their order matters.
constexpr const char* kStorage = JubPluginManager::StoragePermission;
constexpr const char* kCamera = "android.permission.CAMERA";

// Every outcome the bus carried, as "field:name".
class BusOutcomes {
public:
    // The listeners capture this and are keyed by it, so the destructor can remove them with the
    // same key. Declare the object after the harness: it is then destroyed first, and no listener
    // outlives the vector it writes to.
    BusOutcomes() {
        JubEvents::PeGrantedAc.Add(this, [this](const std::string& n) { seen.push_back("granted:" + n); });
        JubEvents::PeDeniedAc.Add(this, [this](const std::string& n) { seen.push_back("denied:" + n); });
        JubEvents::PeDeniedAndDontAskAgainAc.Add(this, [this](const std::string& n) { seen.push_back("never:" + n); });
    }
    ~BusOutcomes() {
        JubEvents::PeGrantedAc.Remove(this);
        JubEvents::PeDeniedAc.Remove(this);
        JubEvents::PeDeniedAndDontAskAgainAc.Remove(this);
    }
    std::vector<std::string> seen;
};

engine::RuntimeOptions On(engine::Platform p) {
    engine::RuntimeOptions o;
    o.device.platform = p;
    return o;
}

TEST(PermissionHandler, OnAndroidEachAnswerRaisesOnlyItsOwnFieldOncePerName) {
    const struct {
        engine::PermissionAnswer answer;
        const char* field;
        bool grantedAfter;
    } cases[] = {{engine::PermissionAnswer::Grant, "granted", true},
                 {engine::PermissionAnswer::Deny, "denied", false},
                 {engine::PermissionAnswer::Never, "never", false}};
    // Each answer gets a new harness and a new listener, so a grant from the first case cannot
    // leak into the denied ones.
    for (const auto& c : cases) {
        engine::testing::Harness h(Android());
        BusOutcomes bus;
        engine::PermissionPlugin::Get().settings.answer = c.answer;
        JubPermissionHandler::RequestPermission(kCamera);
        // Takes the list overload after the single-name one. One outcome per name is expected, in
        // list order, so the three names give three entries, such as "denied:" followed by each
        // name.
        JubPermissionHandler::RequestPermission(std::vector<std::string>{kStorage, "android.permission.READ_PHONE_STATE"});
        EXPECT_EQ(bus.seen, (std::vector<std::string>{std::string(c.field) + ":" + kCamera,
                                                      std::string(c.field) + ":" + kStorage,
                                                      std::string(c.field) + ":android.permission.READ_PHONE_STATE"}))
            << c.field;
        EXPECT_EQ(JubPermissionHandler::IsPermissionGranted(kCamera), c.grantedAfter) << c.field;
    }
}

TEST(PermissionHandler, AHeldQuestionIsAnsweredByThePlayerAndOffAndroidNothingIsAsked) {
    {
        engine::testing::Harness h(Android());
        BusOutcomes bus;
        auto& plugin = engine::PermissionPlugin::Get();
        // Hold leaves the question open: nothing reaches the bus until Answer is called, and
        // meanwhile the name is listed in Held.
        plugin.settings.answer = engine::PermissionAnswer::Hold;
        JubPermissionHandler::RequestPermission(kCamera);
        EXPECT_TRUE(bus.seen.empty());
        EXPECT_EQ(plugin.Held(), (std::vector<std::string>{kCamera}));
        EXPECT_TRUE(plugin.Answer(engine::PermissionAnswer::Never));
        // Refused for good: the system answers the next request itself, and the handler asks again anyway.
        JubPermissionHandler::RequestPermission(kCamera);
        // The first entry comes from the player's answer, the second from the repeated request.
        // The setting is still Hold at that point, yet the second request is not held, because the
        // stored refusal answers it.
        EXPECT_EQ(bus.seen, (std::vector<std::string>{std::string("never:") + kCamera, std::string("never:") + kCamera}));
        EXPECT_TRUE(plugin.Held().empty());
    }
    for (engine::Platform p : {engine::Platform::IPhone, engine::Platform::Editor}) {
        engine::testing::Harness h(On(p));
        BusOutcomes bus;
        // The grant is set on purpose: IsPermissionGranted must still say false, which shows that
        // the platform decides before the plug-in's own state does.
        engine::PermissionPlugin::Get().SetGranted(kCamera, true);
        JubPermissionHandler::RequestPermission(kCamera);
        EXPECT_TRUE(bus.seen.empty()) << engine::PlatformName(p);
        EXPECT_TRUE(engine::PermissionPlugin::Get().Asked().empty());
        EXPECT_FALSE(JubPermissionHandler::IsPermissionGranted(kCamera));
    }
}

// ---- Storage routines, on the running game's plug-in manager ----

class StorageFlow : public PlatformFlow {
protected:
    // A fatal failure while starting the game makes googletest skip the test body, so the tests
    // can count on having reached the scene.
    void SetUp() override { PlayToFirstScene(); }

    JubPluginManager& Manager() {
        EXPECT_TRUE(JubPluginManager::Instance);
        return *JubPluginManager::Instance;
    }
    // Steps frames until the routine stops, for at most two seconds. A false result means it was
    // still waiting, for example on a question nobody answered.
    bool RunToEnd(const engine::RoutineHandle& r) {
        return h_.StepUntil([&r] { return !r.IsRunning(); }, 2.0);
    }
};

// Walks one manager through four endings in a row: denied once, refused for good, stopped by the
// stored refusal, and granted. The log is never cleared, so each stage looks for a marker of its
// own, except the second, which is judged by the stored key.
TEST_F(StorageFlow, TheCheckLogsWhyItEndsAndOnlyARefusalForGoodIsStored) {
    auto& plugin = engine::PermissionPlugin::Get();
    const std::string key = Manager().neverReadPermissionKey;
    ASSERT_EQ(key, "readPermissionKey");

    plugin.settings.answer = engine::PermissionAnswer::Hold;
    auto check = Manager().TestPermissionUni();
    h_.Step(3);
    EXPECT_TRUE(h_.log().Contains("TTTTTT 003"));
    EXPECT_TRUE(check.IsRunning()) << "waits for the player's answer";
    ASSERT_TRUE(plugin.Answer(engine::PermissionAnswer::Deny));
    ASSERT_TRUE(RunToEnd(check));
    EXPECT_TRUE(h_.log().Contains("XXXXXXRequestPermission result False"));
    // A plain denial must leave no key behind, otherwise the next check would stop at the stored
    // refusal instead of asking again.
    EXPECT_FALSE(engine::Prefs::HasKey(key));

    check = Manager().TestPermissionUni();
    h_.Step(1);
    ASSERT_TRUE(plugin.Answer(engine::PermissionAnswer::Never));
    ASSERT_TRUE(RunToEnd(check));
    ASSERT_TRUE(engine::Prefs::HasKey(key));
    // The stored value is 0, so the presence of the key carries the meaning. The default of -1
    // keeps a missing key from passing as that 0.
    EXPECT_EQ(engine::Prefs::GetInt(key, -1), 0);

    // Taken before the third check, so an unchanged count proves that the stored refusal ended it
    // without a new question.
    const size_t asked = plugin.Asked().size();
    ASSERT_TRUE(RunToEnd(Manager().TestPermissionUni()));
    EXPECT_TRUE(h_.log().Contains("TTTTTT 002"));
    EXPECT_EQ(plugin.Asked().size(), asked);

    // The refusal key is still stored here, so reaching marker 001 shows that a held grant wins
    // over an old refusal.
    plugin.SetGranted(kStorage, true);
    ASSERT_TRUE(RunToEnd(Manager().TestPermissionUni()));
    EXPECT_TRUE(h_.log().Contains("TTTTTT 001"));
}

TEST_F(StorageFlow, APickAfterARefusalForGoodShowsThePopupWithoutAskingAndAGrantedPickActsAFrameLater) {
    auto& plugin = engine::PermissionPlugin::Get();
    // Writes the same key and value a refusal for good leaves behind, which spares this test the
    // question and answer.
    engine::Prefs::SetInt(Manager().neverReadPermissionKey, 0);
    int calls = 0;
    bool empty = false;
    // Captures the counters by reference, so they have to stay alive until both picks have ended.
    // A refused pick still calls the action once, with a null texture.
    auto action = [&](std::shared_ptr<engine::Texture2D> t) {
        ++calls;
        empty = t == nullptr;
    };
    ASSERT_TRUE(RunToEnd(Manager().ProcessPickImageByAlbum(action)));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(empty);
    EXPECT_TRUE(plugin.Asked().empty());
    h_.Advance(0.5);
    ASSERT_TRUE(ui_.Tap("StorageBtn")) << ui_.last();
    EXPECT_EQ(engine::Runtime::Current().platformCalls().settingsOpened, (std::vector<std::string>{"com.brevalto.dealer"}));
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();

    // Removes the first half's refusal and resets the counter, so the second half measures a
    // granted pick alone.
    engine::Prefs::DeleteKey(Manager().neverReadPermissionKey);
    plugin.SetGranted(kStorage, true);
    calls = 0;
    auto pick = Manager().ProcessPickImageByAlbum(action);
    EXPECT_EQ(calls, 0) << "the granted pick waits one frame";
    h_.Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(pick.IsRunning());
    EXPECT_TRUE(h_.log().Contains("XXXXXXFF True"));
}

// Uses a manager on a bare object, without starting the game. Both routines must end by themselves
// within a second, the pick must still call its action, and the refusal must not be stored, since
// no player gave it.
TEST(StorageRoutines, OffAndroidNothingAnswersSoTheyEndAsRefused) {
    engine::testing::Harness h(On(engine::Platform::IPhone));
    auto* manager = engine::GameObject::Create("Plugins")->AddComponent<JubPluginManager>();
    auto check = manager->TestPermissionUni();
    bool acted = false;
    auto pick = manager->ProcessPickImageByAlbum([&](std::shared_ptr<engine::Texture2D>) { acted = true; });
    ASSERT_TRUE(h.StepUntil([&] { return !check.IsRunning() && !pick.IsRunning(); }, 1.0));
    EXPECT_TRUE(acted);
    EXPECT_TRUE(h.log().Contains("XXXXXXRequestPermission result False"));
    EXPECT_FALSE(engine::Prefs::HasKey(manager->neverReadPermissionKey));
}

// ---- The settings' rows ----

class PermissionRows : public PlatformFlow {
protected:
    // Opens the settings popup and then its permission panel. The steps in between give each
    // dialog time to appear before the next tap or check.
    void OpenPanel() {
        PlayToFirstScene();
        JubDialogManager::CreateNewDialog("_Popup/GameSettingPopup");
        h_.Advance(0.5);
        ASSERT_TRUE(ui_.Tap("PermissionSetPanelBtn")) << ui_.last();
        h_.Step(2);
    }
};

TEST_F(PermissionRows, OnAndroidEveryRowOpensTheAppSettingsPageWithThePackageId) {
    OpenPanel();
    for (const char* row : {"LocationBtn", "AlbumBtn", "PhoneStateBtn", "StorageBtn"})
        ASSERT_TRUE(ui_.Tap(row)) << ui_.last();
    // The fake platform appends one package id per opened page, so four taps give four equal
    // entries. A row that opened nothing, or opened the page twice, would change the length.
    EXPECT_EQ(engine::Runtime::Current().platformCalls().settingsOpened,
              std::vector<std::string>(4, "com.brevalto.dealer"));
}

class PermissionRowsOnIos : public PermissionRows {
protected:
    // The base constructor has already built the harness on the Android profile. The platform is
    // switched here, before the test body opens the panel, so the rows are laid out for iOS.
    PermissionRowsOnIos() {
        h_.runtime().device().platform = engine::Platform::IPhone;
    }
};

TEST_F(PermissionRowsOnIos, OnlyTheLocationRowShowsAndItsClickOpensNothing) {
    OpenPanel();
    EXPECT_TRUE(ui_.IsTappable("LocationBtn"));
    for (const char* row : {"AlbumBtn", "PhoneStateBtn", "StorageBtn"}) EXPECT_FALSE(ui_.IsTappable(row)) << row;
    ASSERT_TRUE(ui_.Tap("LocationBtn")) << ui_.last();
    EXPECT_TRUE(engine::Runtime::Current().platformCalls().settingsOpened.empty());
    // The log line proves that the click reached its handler, so the empty list above means the
    // page was withheld and not that the tap was lost.
    EXPECT_TRUE(h_.log().Contains("GamePermissionSet -> OpenAppSetting"));
}

}  // namespace
