// The platform SDK manager and plug-in manager, and the consent, age-rating, play-time and ads popups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/platform/AntiAddiInfoPopup.h"
#include "game/platform/GameAdSetToggle.h"
#include "game/platform/GameCADPAPopup.h"
#include "game/platform/GamePolicyPopup.h"
#include "game/platform/JubPlatformSdkManager.h"
#include "game/platform/JubPluginManager.h"
#include "game/platform/PlatformTemplates.h"
#include "tests/game/platform/PlatformTestSupport.h"

using namespace platform_test;

namespace {

// Checks the platform SDK manager, the plug-in manager and the platform popups by what they leave
// behind: log lines, stored prefs, opened addresses, the time scale and the activity-finished
// flag. RecordingAdapter stands in for a platform SDK and notes each forwarded call. The manager
// tests build single components on a bare harness, which makes the platform and identifier easy to
// vary. The popup tests mostly run the started game through PlatformFlow and act by tapping named
// buttons, stepping frames before they look at the result.
class RecordingAdapter : public engine::Component, public JubPlatformSdkBase {
public:
    std::vector<std::string> calls;
    void Init() override { calls.push_back("Init"); }
    void RequestPermissionIfNecessary() override { calls.push_back("RequestPermissionIfNecessary"); }
    void Exit() override { calls.push_back("Exit"); }
    void Login() override { calls.push_back("Login"); }
    void JumpGameCenter() override { calls.push_back("JumpGameCenter"); }
};

// The adapter is placed on a child object before InitService runs, because that call counts the
// platforms it finds. Without an adapter the output pointer is left untouched, so callers start it
// at null.
JubPlatformSdkManager* MakeSdkManager(bool withAdapter, RecordingAdapter** adapter) {
    auto* root = engine::GameObject::Create("Framework");
    if (withAdapter) *adapter = engine::GameObject::Create("Adapter", root->transform())->AddComponent<RecordingAdapter>();
    auto* manager = root->AddComponent<JubPlatformSdkManager>();
    manager->InitService();
    return manager;
}

TEST(PlatformSdkManager, WithoutAdaptersInitAndLoginLogNothingAndAnAdapterGetsAllFiveCalls) {
    engine::testing::Harness h(Android());
    RecordingAdapter* none = nullptr;
    auto* bare = MakeSdkManager(false, &none);
    EXPECT_TRUE(h.log().Contains("JubPlatformSdkManager -> InitService: 平台数 0"));
    // Taken after InitService has logged its own line, so a single extra line from Init or Login
    // makes the comparison fail.
    const size_t before = h.log().Lines().size();
    bare->Init();
    bare->Login();
    EXPECT_EQ(h.log().Lines().size(), before);
    // Takes the first framework object down at once, so the second half runs with one manager and
    // not two.
    engine::DestroyImmediate(bare->gameObject());

    RecordingAdapter* adapter = nullptr;
    auto* manager = MakeSdkManager(true, &adapter);
    EXPECT_TRUE(h.log().Contains("平台数 1"));
    manager->Init();
    manager->RequestPermissionIfNecessary();
    manager->Exit();
    manager->Login();
    manager->JumpGameCenter();
    // Compares the whole list, so a missing, doubled or reordered call fails as well as a wrong
    // one.
    EXPECT_EQ(adapter->calls, (std::vector<std::string>{"Init", "RequestPermissionIfNecessary", "Exit", "Login",
                                                        "JumpGameCenter"}));
    EXPECT_FALSE(h.runtime().platformCalls().activityFinished) << "an adapter takes the exit over";
}

// The identifier is set because the Android store address is built from it: it must come back as
// the id at the end of the expected link.
engine::RuntimeOptions On(engine::Platform platform) {
    engine::RuntimeOptions o;
    o.device.platform = platform;
    o.device.identifier = "com.studio.brevalto";
    return o;
}

// The component is usable as soon as it has been added: callers read gameAppId straight away,
// without stepping a frame.
JubPluginManager* MakePluginManager() {
    return engine::GameObject::Create("Plugins")->AddComponent<JubPluginManager>();
}

TEST(PluginManager, TheStorePageFollowsThePlatformWithHostsFromConfiguration) {
    const std::string android = "https://play.google.com/store/apps/details?id=com.studio.brevalto";
    const std::string ios = "https://apps.apple.com/app/id6400000000";
    // Lists the addresses accepted per platform. The editor may give either one, so that case
    // merely rules out a third address or an empty one.
    const struct {
        engine::Platform platform;
        std::vector<std::string> allowed;
    } cases[] = {{engine::Platform::Android, {android}},
                 {engine::Platform::IPhone, {ios}},
                 {engine::Platform::Editor, {android, ios}}};
    for (const auto& c : cases) {
        engine::testing::Harness h(On(c.platform));
        auto* plugins = MakePluginManager();
        EXPECT_EQ(plugins->gameAppId, "6400000000");
        const std::string url = plugins->gameUrl();
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), url), c.allowed.end()) << url;
    }
}

TEST(PluginManager, ABrokenAppInfoLeavesTheAppIdEmptyWithOneLineAndAMissingPageOpensNothing) {
    // The text is JSON cut off after the colon, so parsing has to fail. It must be registered
    // before the manager is created, because the manager has read its app info by the time
    // AddComponent returns.
    engine::Resources::Register(JubPluginManager::AppInfoPath, [] {
        auto t = std::make_shared<engine::TextAsset>();
        t->text = "{\"appInfo\": ";
        return t;
    });
    {
        engine::testing::Harness h(On(engine::Platform::Android));
        auto* plugins = MakePluginManager();
        EXPECT_EQ(plugins->gameAppId, "");
        // Counts the lines instead of searching for one, so a message repeated by a later read
        // would be noticed.
        EXPECT_EQ(h.log().Count("gameAppId 为空"), 1);
        EXPECT_EQ(plugins->gameUrl(), "");
        GamePolicyPopup::OpenPolicyPage();
        EXPECT_TRUE(h.log().Contains("未配置页面地址: PolicyPage"));
        EXPECT_TRUE(h.runtime().platformCalls().openedUrls.empty());
    }
    // The registration is made outside the harness and has to be undone for later tests. The block
    // above uses EXPECT checks alone, so a failed one still reaches this line.
    engine::Resources::Unregister(JubPluginManager::AppInfoPath);
}

TEST(PluginManager, APauseAfterAPausePicksNoNewTextUntilAResume) {
    engine::testing::Harness h(On(engine::Platform::Android));
    auto* plugins = MakePluginManager();
    plugins->OnApplicationPause(true);
    ASSERT_TRUE(plugins->m_NormalNotInited);
    const std::string first = plugins->lastNotificationText;
    EXPECT_FALSE(first.empty());
    // Clearing the text makes the second pause visible: if it picked a text again, the field would
    // be filled. The flag m_NormalNotInited is set by the first pause and blocks that until a
    // resume resets it.
    plugins->lastNotificationText.clear();
    plugins->OnApplicationPause(true);
    EXPECT_EQ(plugins->lastNotificationText, "");
    plugins->OnApplicationPause(false);
    EXPECT_FALSE(plugins->m_NormalNotInited);
}

// ---- Through the game ----

class PlatformPopups : public PlatformFlow {
protected:
    // Reads whether the game has finished its Android activity; it does not end anything itself.
    bool Quit() { return h_.runtime().platformCalls().activityFinished; }
};

TEST_F(PlatformPopups, TheScreenshotIsWrittenAsAPngAndItsPathReported) {
    PlayToFirstScene();
    ASSERT_TRUE(JubPluginManager::Instance) << "the plug-in manager lives on the framework object";
    std::string reported;
    JubPluginManager::Instance->saveScreenshotToSDCard([&](const std::string& path) { reported = path; });
    // The path arrives through the callback, so frames have to run before it can be read. The
    // callback writes to a local, which must still exist then.
    h_.Step(2);
    ASSERT_FALSE(reported.empty());
    EXPECT_NE(reported.find("myImage.png"), std::string::npos);
    auto bytes = engine::Files::ReadBytes(reported);
    ASSERT_TRUE(bytes && bytes->size() > 8);
    // A PNG file opens with an eight-byte signature whose second to fourth bytes are the letters
    // PNG. The size check above keeps this read inside the buffer.
    EXPECT_EQ(std::string(bytes->begin() + 1, bytes->begin() + 4), "PNG");
}

TEST_F(PlatformPopups, ConsentOnceAgreedOpensNothingAndAgreeStoresIt) {
    PlayToFirstScene();
    auto* popup = GamePolicyPopup::Create();
    ASSERT_NE(popup, nullptr);
    h_.Advance(1.0);
    ASSERT_TRUE(ui_.Tap("ServiceBtn")) << ui_.last();
    ASSERT_FALSE(h_.runtime().platformCalls().openedUrls.empty());
    EXPECT_EQ(h_.runtime().platformCalls().openedUrls.back(), "https://brevalto.example.com/service.html");
    ASSERT_TRUE(ui_.Tap("AgreeBtn")) << ui_.last();
    h_.Advance(1.0);
    EXPECT_EQ(engine::Prefs::GetInt(GamePolicyPopup::AgreedKey), 1);
    EXPECT_EQ(engine::FindObjectOfType<GamePolicyPopup>(), nullptr);
    // With the agreement stored, Create returns null instead of a popup, so callers have to expect
    // a null result.
    EXPECT_EQ(GamePolicyPopup::Create(), nullptr);
    EXPECT_FALSE(Quit());
}

TEST_F(PlatformPopups, ConsentCancelAndBackGoOnToTheOlderListenersAndQuitOnAndroid) {
    for (bool viaButton : {true, false}) {
        // The first pass ends with the activity finished, so the back-key pass needs a new run;
        // otherwise its Quit check would already be true.
        h_.Restart();
        PlayToFirstScene();
        ASSERT_NE(GamePolicyPopup::Create(), nullptr);
        h_.Advance(1.0);
        if (viaButton) {
            ASSERT_TRUE(ui_.Tap("CancelBtn")) << ui_.last();
        } else {
            ui_.Back();
        }
        h_.Step(2);
        EXPECT_TRUE(Quit()) << (viaButton ? "CancelBtn" : "back");
        EXPECT_EQ(engine::Prefs::GetInt(GamePolicyPopup::AgreedKey), 0);
    }
}

TEST_F(PlatformPopups, ThePlayTimePopupPausesShowsTheFixedTextIgnoresBackAndQuitsOnClose) {
    PlayToFirstScene();
    // Raises the limit as the SDK would, so the popup comes through the game's own listener and
    // not from a direct Create. The wait ends when the time scale reaches 0, the sign that the
    // popup has paused the game.
    engine::PublisherSdk::Get().TriggerPlayTimeLimit({0, false});
    ASSERT_TRUE(h_.StepUntil([] { return engine::Time::timeScale() == 0.0f; }, 1.0));
    auto* popup = engine::FindObjectOfType<AntiAddiInfoPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(popup->DesText->text(), "Today's play time is used up! Please quit the game.");
    EXPECT_FALSE(ui_.IsTappable("RealNameBtn"));
    EXPECT_TRUE(h_.log().Contains("RealName 出自定义弹窗222 0  0  "));
    // Frames still advance while the time scale is 0, so these two steps would be enough for a
    // wrongly handled back key to show.
    ui_.Back();
    h_.Step(2);
    EXPECT_FALSE(Quit()) << "back does nothing";
    EXPECT_NE(engine::FindObjectOfType<AntiAddiInfoPopup>(), nullptr);
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    h_.Step(2);
    EXPECT_TRUE(Quit());
}

TEST_F(PlatformPopups, AnAdultRealNameCheckClosesThePlayTimePopupOnTheNextFrame) {
    PlayToFirstScene();
    auto* popup = AntiAddiInfoPopup::Create("whatever");
    ASSERT_NE(popup, nullptr);
    h_.Step(1);
    popup->OnCheckSuccess(true, true);
    // The check's answer merely marks the popup for closing, so it is still found in the same
    // frame. After the next steps it is gone and the time scale is back at 1.
    EXPECT_NE(engine::FindObjectOfType<AntiAddiInfoPopup>(), nullptr);
    h_.Step(2);
    EXPECT_EQ(engine::FindObjectOfType<AntiAddiInfoPopup>(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(h_.log().Contains("RealName 出自定义弹窗关闭333"));
    EXPECT_FALSE(Quit());
}

TEST(PlatformPopupsEditor, OffAndroidClosingThePlayTimePopupLeavesTheGamePaused) {
    engine::RuntimeOptions o;
    o.device.platform = engine::Platform::Editor;
    // Builds its own harness because PlatformFlow is fixed to the Android profile. The scenes are
    // booted by hand here, and the three seconds below let the start-up run.
    engine::testing::Harness h(o, [](engine::Runtime& rt) { GameScenes::Boot(rt); });
    engine::testing::UiDriver ui(h);
    h.Advance(3.0);
    ASSERT_NE(AntiAddiInfoPopup::Create("x"), nullptr);
    h.Step(3);
    ASSERT_TRUE(ui.Tap("CloseBtn")) << ui.last();
    h.Step(2);
    EXPECT_FALSE(h.runtime().QuitRequested());
    EXPECT_NE(engine::FindObjectOfType<AntiAddiInfoPopup>(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(PlatformPopups, TheAdSwitchWithTheKeyMissingShowsOnDoesNotBlockAndAClickStoresOff) {
    PlayToFirstScene();
    // Guards the premise: a key left by an earlier step would turn this into a test of a stored
    // choice.
    ASSERT_FALSE(engine::Prefs::HasKey(GameAdSetToggle::EnableKey));
    JubDialogManager::CreateNewDialog(PlatformTemplates::SwitchesPanelPath);
    h_.Advance(1.0);
    auto* toggle = engine::FindObjectOfType<GameAdSetToggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->EnableUi->activeSelf());
    EXPECT_FALSE(toggle->DisableUi->activeSelf());
    auto& sdk = engine::PublisherSdk::Get();
    EXPECT_FALSE(sdk.PersonalizedAdsBlocked());
    EXPECT_EQ(sdk.BlockSwitches(), std::vector<bool>{false});
    ASSERT_TRUE(ui_.Tap("AdSetToggle")) << ui_.last();
    EXPECT_EQ(engine::Prefs::GetInt(GameAdSetToggle::EnableKey), 0);
    // The pref and the SDK switch run opposite ways: storing 0 for ads off sends true for blocked.
    // The list keeps the values sent, so false comes from showing the toggle and true from the
    // click.
    EXPECT_EQ(sdk.BlockSwitches(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(toggle->DisableUi->activeSelf());
}

TEST_F(PlatformPopups, TheAgeRatingButtonOpensTheNoticeAndTheLoadWaitsUntilItCloses) {
    // Stops at the loading popup instead of playing on, because the age-rating button has to be
    // tapped before the start button.
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
    ASSERT_TRUE(ui_.Tap("CADPABtn")) << ui_.last();
    h_.Step(1);
    ASSERT_NE(engine::FindObjectOfType<GameCADPAPopup>(), nullptr);
    EXPECT_FALSE(ui_.IsTappable(GameLoadingPopup::StartBtn));
    // Three seconds pass with the notice open to show that time alone does not finish the load.
    // InLoading and WaitPrivacyTip must both still hold, and they let go after the notice is
    // closed and the start button tapped.
    h_.Advance(3.0);
    EXPECT_TRUE(GameManager::InLoading);
    EXPECT_TRUE(GameManager::WaitPrivacyTip);
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    h_.Step(2);
    EXPECT_EQ(engine::FindObjectOfType<GameCADPAPopup>(), nullptr);
    ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
    EXPECT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
}

}  // namespace
