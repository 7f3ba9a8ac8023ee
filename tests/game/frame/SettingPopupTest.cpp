// The settings popup played from the main UI's button: its texts and opening count, the three switches
// and the profile kept across restarts, the sub-panels under the back key and the links it opens.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Runtime.h"
#include "engine/haptics/Haptics.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/GameEditAvatarTool.h"
#include "game/frame/GameEndPopup.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/GameSettingPopup.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/state/GameData.h"

namespace {

// On the editor platform some links also raise a tip message, which the link test counts.
engine::RuntimeOptions Editor() {
    engine::RuntimeOptions o;
    o.device.platform = engine::Platform::Editor;
    return o;
}

// Boots the real scenes and goes through the loading page to the lot, so the popup is opened the
// way a player opens it.
class SettingPopup : public ::testing::Test {
protected:
    SettingPopup() : h_(Editor(), [](engine::Runtime& rt) { GameScenes::Boot(rt); }), ui_(h_) {}
    void SetUp() override { Start(); }

    // Kept apart from SetUp because the restart test has to take the same way from the loading
    // page again.
    void Start() {
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        // The tutorial step is set before the start button is tapped, so the lot is entered with
        // the tutorial already far along.
        GameData::CurFtueStep.Set(99999);
        // Today's login reward taken, so the calendar does not open over the lot.
        GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        // The tap only begins the change to the lot; the main UI is used after loading has ended.
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
        h_.Step(2);
    }
    // Waits for handleBackEvent and not just for the instance, since the popup exists before it
    // reacts to the back key. A function that returns a value cannot use ASSERT, so a failed
    // opening is recorded here and the caller checks the pointer.
    GameSettingPopup* Open() {
        EXPECT_TRUE(ui_.Tap("SettingBtn")) << ui_.last();
        EXPECT_TRUE(h_.StepUntil([] { return GameSettingPopup::Instance && GameSettingPopup::Instance->handleBackEvent; }, 3.0));
        return GameSettingPopup::Instance.Get();
    }
    void CloseByButton() {
        ASSERT_TRUE(ui_.Tap("GameSettingPopup/Content/CloseBtn")) << ui_.last();
        // The popup outlives the tap for a while, and opening it again needs the old instance
        // gone.
        ASSERT_TRUE(h_.StepUntil([] { return !GameSettingPopup::Instance; }, 3.0));
    }
    // Lets 0.2 seconds pass before the tap and one step after it, so the effect can be checked
    // right away. On false, ui_.last() tells more about the failed tap.
    bool Tap(const std::string& name) {
        h_.Advance(0.2);
        const bool ok = static_cast<bool>(ui_.Tap(name));
        h_.Step(1);
        return ok;
    }
    static const JubAnalysisManager::SentEvent* LastEvent(const std::string& key) {
        const auto& sent = JubAnalysisManager::Sent();
        // Searched from the end, because the same event can be sent many times and the newest one
        // is wanted. The result points into the sent list, so use it before further events are
        // added.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->key == key) return &*it;
        return nullptr;
    }
    static std::string Value(const std::string& key, const std::string& name) {
        const auto* e = LastEvent(key);
        // The two texts in brackets make a failed comparison show whether the event or only the
        // value was absent.
        if (!e) return "(no event)";
        for (const auto& [k, v] : e->values)
            if (k == name) return v;
        return "(no value)";
    }
    // Counts since the list began, so a test that sends an event repeatedly compares with a count
    // taken before.
    static int EventCount(const std::string& key) {
        int n = 0;
        for (const auto& e : JubAnalysisManager::Sent()) n += e.key == key ? 1 : 0;
        return n;
    }

    // Declared before ui_, which is constructed from it; members are built in the order of their
    // declaration.
    engine::testing::Harness h_;
    engine::testing::UiDriver ui_;
};

TEST_F(SettingPopup, ItShowsTheAppAndCountsItsOpeningsInTheShowEvent) {
    for (int n = 1; n <= 3; ++n) {
        auto* popup = Open();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->NameText->text(), "Brevalto");
        EXPECT_EQ(popup->VersionText->text(), engine::Runtime::Current().device().version);
        EXPECT_EQ(popup->ChanelText->text(), "Official site") << "the shipped build is for Google Play";
        // The event of the nth opening carries n, so the count has already gone up when the event
        // is sent.
        EXPECT_EQ(Value("Setting_popup_show", "Position"), std::to_string(n));
        for (auto& panel : popup->ChildPanels) EXPECT_FALSE(panel->activeSelf()) << panel->name();
        CloseByButton();
    }
    EXPECT_EQ(GameSettingPopup::PopupShowCount(), 3);
}

TEST_F(SettingPopup, TheBackKeyClosesTheOpenSubPanelsInListOrderThenThePopup) {
    auto* popup = Open();
    ASSERT_TRUE(Tap("PolicyPanelOpenBtn"));
    EXPECT_TRUE(popup->PolicyPanel->activeSelf());
    EXPECT_EQ(EventCount("Privacy_Policy_Interface_show"), 1);
    popup->AdSetPanel->SetActive(true);
    // Each press closes one panel and no more. With two panels open, the popup itself goes only at
    // the third press.
    ui_.Back();
    h_.Step(1);
    EXPECT_FALSE(popup->AdSetPanel->activeSelf()) << "earlier in the list than the policy panel";
    EXPECT_TRUE(popup->PolicyPanel->activeSelf());
    ui_.Back();
    h_.Step(1);
    EXPECT_FALSE(popup->PolicyPanel->activeSelf());
    ASSERT_TRUE(GameSettingPopup::Instance);
    ui_.Back();
    EXPECT_TRUE(h_.StepUntil([] { return !GameSettingPopup::Instance; }, 2.0));

    // Panels opened by their own buttons close by theirs.
    popup = Open();
    // The popup pointer was fetched again above, because the third back press destroyed the first
    // popup.
    ASSERT_TRUE(Tap("PersonalPanelBtn"));
    EXPECT_TRUE(popup->PersonalPanel->activeSelf());
    ASSERT_TRUE(Tap("PersonalCloseBtn"));
    EXPECT_FALSE(popup->PersonalPanel->activeSelf());
    ASSERT_TRUE(Tap("PolicyPanelOpenBtn"));
    ASSERT_TRUE(Tap("PolicyPanelCloseBtn"));
    EXPECT_FALSE(popup->PolicyPanel->activeSelf());
    // The policy panel was closed twice in this test, first by the back key and then by its
    // button. Only the button sends the confirm event, hence one and not two.
    EXPECT_EQ(EventCount("Privacy_Policy_Interface_Confirm"), 1);
}

TEST_F(SettingPopup, TheLinksSendTheirEventsAndOpenTheirPages) {
    struct Row {
        const char* panelBtn;  // the sub-panel that holds the link, or null
        const char* button;
        const char* event;
        const char* page;
        bool editorTip;
    };
    // Two pages can each be reached by two buttons with the same event, yet only one button of
    // each pair raises the tip: the full policy button for the policy page, and the outer
    // ServiceBtn for the service page.
    const Row rows[] = {
        {nullptr, "PolicyBtn", "Setting_popup_PP", "protocolIndex.html", false},
        {nullptr, "ServiceBtn", "Setting_popup_TOU", "service.html", true},
        {"PolicyPanelOpenBtn", "Btn_Policy_Full", "Setting_popup_PP", "protocolIndex.html", true},
        {"PolicySamplePanelBtn", "Btn_Policy_Sample", "Setting_popup_TOU", "service.html", false},
        {"PersonalPanelBtn", "Btn_InfoList", "Setting_popup_grxxsjqd", "personalInfoList.html", false},
        {"PersonalPanelBtn", "Btn_SDK", "Setting_popup_dsfsdk", "sdkList.html", false},
    };
    // A reference to the platform's own record, so it shows each page opened later without being
    // fetched again.
    auto& urls = engine::Runtime::Current().platformCalls().openedUrls;
    auto* popup = Open();
    for (const Row& r : rows) {
        // Every row starts with all sub-panels closed, so a panel left open by the row before
        // cannot cover the next button.
        for (auto& panel : popup->ChildPanels) panel->SetActive(false);
        if (r.panelBtn) {
            ASSERT_TRUE(Tap(r.panelBtn)) << r.button;
        }
        // Two rows share an event, so the check is for one more than before and not for a fixed
        // number.
        const int before = EventCount(r.event);
        // A tip from an earlier row may still be on screen; only an increase belongs to this tap.
        const size_t tips = engine::FindObjectsOfType<JubTipMessage>().size();
        ASSERT_TRUE(Tap(r.button)) << r.button << ": " << ui_.last();
        EXPECT_EQ(EventCount(r.event), before + 1) << r.button;
        ASSERT_FALSE(urls.empty());
        const std::string& url = urls.back();
        // Only the page name at the end is compared, which leaves the host and folder free to
        // change.
        EXPECT_EQ(url.substr(url.size() - std::string(r.page).size()), r.page) << r.button;
        EXPECT_EQ(engine::FindObjectsOfType<JubTipMessage>().size() > tips, r.editorTip) << r.button;
    }

    for (auto& panel : popup->ChildPanels) panel->SetActive(false);
    ASSERT_TRUE(Tap("RateUsBtn"));
    EXPECT_TRUE(h_.StepUntil([] { return !GameSettingPopup::Instance; }, 2.0)) << "the rating prompt replaces the settings";
}

TEST_F(SettingPopup, SwitchesAndProfileAreStoredAndSurviveARestart) {
    auto* popup = Open();
    ASSERT_TRUE(popup);
    // The number of calls so far is also the index of the first call that the taps below cause.
    // That call has to be the warning of the vibration switch, played before haptics are turned
    // off.
    const size_t haptics = engine::Haptics::Get().calls().size();
    // All three switches start on, so one tap each turns them off.
    for (const char* btn : {"MusicBtn", "SoundBtn", "ShakeBtn"}) ASSERT_TRUE(Tap(btn)) << btn;
    EXPECT_FALSE(GameData::EnableBgMusic.Get());
    EXPECT_FALSE(GameData::EnableEffectMusic.Get());
    EXPECT_FALSE(GameData::EnableShake.Get());
    ASSERT_GT(engine::Haptics::Get().calls().size(), haptics);
    EXPECT_EQ(engine::Haptics::Get().calls()[haptics].preset, engine::HapticPreset::Warning) << "felt once before silence";
    EXPECT_FALSE(engine::Haptics::Get().hapticsActive());
    EXPECT_EQ(Value("Setting_popup_vibration", "Action"), "off");

    // The name: blanks are refused, anything else is kept as typed.
    auto* field = engine::UiQuery::Find("NameInput")->GetComponent<engine::InputField>();
    // The field shows the translated name while the stored one stays in the original language, as
    // the check after the blank input shows. The translation is made for display only.
    EXPECT_EQ(field->text(), "Roadside Boss") << "the stored default, in the player's language";
    field->Submit("   ");
    EXPECT_EQ(GameData::PlayerName.Get(), "路边老板");
    // The blanks around the name are kept: a name is refused when it holds nothing else, but it is
    // not trimmed.
    field->Submit(" Lee ");
    EXPECT_EQ(GameData::PlayerName.Get(), " Lee ");

    auto* avatar = popup->gameObject()->GetComponentInChildren<GameEditAvatarTool>();
    ASSERT_TRUE(avatar);
    EXPECT_FALSE(avatar->AvatarPanel->activeSelf());
    ASSERT_TRUE(Tap("AvatarBtn"));
    EXPECT_TRUE(avatar->AvatarPanel->activeSelf());
    ASSERT_TRUE(Tap("Avatar_playeravatar_005"));
    // Choosing a picture also closes the choice panel; no separate confirmation is needed.
    EXPECT_FALSE(avatar->AvatarPanel->activeSelf());
    EXPECT_EQ(GameData::PlayerAvatar.Get(), "playeravatar_005");
    // The stored name has no folder; the sprite is loaded from it with "role/" in front.
    EXPECT_EQ(avatar->AvatarImage->texture(), engine::Sprite::Load("role/playeravatar_005")->texture);
    CloseByButton();

    // The restart drops the scene with its popup, so the old pointer is not used again and Start
    // has to bring up the lot anew. What was stored stays.
    h_.Restart();
    Start();
    popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(engine::Haptics::Get().hapticsActive()) << "the stored switch is applied at start";
    for (const char* btn : {"MusicBtn", "SoundBtn", "ShakeBtn"}) {
        // The search includes inactive objects, because a switch that is off shows it by a hidden
        // EnableUi. An ordinary search would leave such objects out.
        const auto states = engine::UiQuery::FindAll(std::string(btn) + "/EnableUi", true);
        ASSERT_EQ(states.size(), 1u) << btn;
        EXPECT_FALSE(states[0]->activeSelf()) << btn << " shows off";
    }
    EXPECT_EQ(engine::UiQuery::Find("NameInput")->GetComponent<engine::InputField>()->text(), " Lee ");
    ASSERT_TRUE(Tap("ShakeBtn"));
    EXPECT_TRUE(GameData::EnableShake.Get());
    // The success pattern is the last call recorded, so haptics are active again by the time it is
    // played.
    EXPECT_EQ(engine::Haptics::Get().calls().back().preset, engine::HapticPreset::Success);
}

TEST_F(SettingPopup, TheEndPopupPopsItsDownloadButtonInAndBreathes) {
    // Created through the dialog manager directly, as the settings popup plays no part in this
    // test.
    JubDialogManager::CreateNewDialog(GameEndPopup::PrefabPath);
    h_.Step(1);
    auto popups = engine::FindObjectsOfType<GameEndPopup>();
    ASSERT_EQ(popups.size(), 1u);
    engine::Transform* btn = popups[0]->DownloadBtn->transform();
    // The button starts at scale zero, so it cannot be seen before the pop.
    EXPECT_FLOAT_EQ(btn->localScale().x, 0.0f);
    // The pop begins after the popup's own animation. Waiting AnimTime + PopTime reaches PopScale;
    // one BreathTime later the button is back at 1, and after another it is at PopScale again. The
    // extra 0.05 seconds stays in all later checks, which the tolerance of 0.02 allows for.
    h_.Advance(popups[0]->AnimTime() + GameEndPopup::PopTime + 0.05);
    EXPECT_NEAR(btn->localScale().x, GameEndPopup::PopScale, 0.02f);
    h_.Advance(GameEndPopup::BreathTime);
    EXPECT_NEAR(btn->localScale().x, 1.0f, 0.02f);
    h_.Advance(GameEndPopup::BreathTime);
    EXPECT_NEAR(btn->localScale().x, GameEndPopup::PopScale, 0.02f);
}

}  // namespace
