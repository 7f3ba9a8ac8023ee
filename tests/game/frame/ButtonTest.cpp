// Buttons as the player taps them: press scale and picture, click sound, touch gate, cool-down and the
// order of the four reports; the settings toggles for music and effects.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/frame/framework/JubAudioToggleBtn.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/state/GameData.h"

namespace {

// Records what one click produced, in order.
class RecordingButton : public JubCommButtonView {
public:
    // Belongs to the test, which has to keep the vector alive as long as the button can be
    // clicked. While it is null the hook records nothing.
    std::vector<std::string>* log = nullptr;

protected:
    void OnBtnClickEvent() override {
        if (log) log->push_back("hook");
    }
};

// Sets up a canvas and two listeners that write down what the bus reports. The driver is built on
// the harness, so app must stay declared before ui.
class ButtonTest : public ::testing::Test {
protected:
    engine::testing::Harness app;
    engine::testing::UiDriver ui{app};
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> clicked;
    std::vector<std::pair<std::string, bool>> pressed;

    void SetUp() override {
        JubSoundManager::Instance();
        canvas = engine::GameObject::Create("UiRoot");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // The fixture's address is the key under which both listeners are registered, and TearDown
        // removes them by the same key.
        JubEvents::uiButtonClickEvent.Add(
            this, [this](const std::string& n) { clicked.push_back(n); }, nullptr);
        JubEvents::uiButtonPressEvent.Add(
            this, [this](const std::string& n, bool d) { pressed.emplace_back(n, d); }, nullptr);
    }
    void TearDown() override {
        // The listeners write into this fixture's vectors, so they have to go before the fixture
        // does; a later raise would otherwise reach a dead object.
        JubEvents::uiButtonClickEvent.Remove(this);
        JubEvents::uiButtonPressEvent.Remove(this);
    }

    // A button as a template builds it: fields set before it wakes.
    template <class B = JubCommButtonView>
    B* Button(const std::string& name, glm::vec2 at = glm::vec2(0.0f),
              std::type_identity_t<std::function<void(B&)>> configure = {}) {
        // The configure parameter sits in a non-deduced context, so a plain lambda converts to
        // std::function even when the caller leaves the button type at its default.
        auto* go = engine::GameObject::Create(name, canvas->transform());
        // Kept inactive until its fields are filled in, because a component wakes when its object
        // becomes active. Otherwise the button would wake without its name, and before configure
        // has changed its scale or sound.
        go->SetActive(false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition(at);
        go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<B>();
        button->buttonName = name;
        // Calling an empty std::function throws, and most tests pass none.
        if (configure) configure(*button);
        go->SetActive(true);
        return button;
    }

    // Corners 0 and 2 lie opposite each other, so their average is the middle: (0, 0) and (200,
    // 100) give (100, 50).
    glm::vec2 ScreenCentre(JubCommButtonView* b) {
        auto* rect = dynamic_cast<engine::RectTransform*>(b->transform());
        const auto corners = rect->GetWorldCorners();
        return engine::RectTransformUtility::WorldToScreenPoint(rect, (corners[0] + corners[2]) * 0.5f);
    }
    // Press and Release are the two halves of a tap, for tests that look at the button while it is
    // held down. Each steps the app once so the input is handled before the test goes on.
    void Press(JubCommButtonView* b) {
        engine::Input::Press(0, ScreenCentre(b));
        app.Step();
    }
    void Release(JubCommButtonView* b) {
        engine::Input::Release(0, ScreenCentre(b));
        app.Step();
    }
    // Finds the button by its object's name, which Button sets equal to buttonName.
    void Tap(JubCommButtonView* b) { EXPECT_TRUE(ui.Tap(b->gameObject()->name())) << ui.last(); }
    // Counts over the whole record of played sounds, so the number grows through a test and is not
    // the count since the last tap.
    int Clicks() const {
        int n = 0;
        for (const auto& p : engine::AudioSystem::Get().played()) n += p.clip == "_Sounds/click_001" ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(ButtonTest, TapScalesClicksWithSoundAndReportsItsName) {
    auto* buy = Button("BuyBtn");
    app.Step();
    Press(buy);
    // Time enough for the scale to settle at 1.1; right after the press it may still be on its
    // way.
    app.Advance(0.15);
    EXPECT_NEAR(buy->transform()->localScale().x, 1.1f, 1e-4);
    EXPECT_EQ(pressed, (std::vector<std::pair<std::string, bool>>{{"BuyBtn", true}}));
    Release(buy);
    app.Advance(0.15);
    EXPECT_NEAR(buy->transform()->localScale().x, 1.0f, 1e-4);
    EXPECT_EQ(clicked, std::vector<std::string>{"BuyBtn"});
    EXPECT_EQ(Clicks(), 1);
    // The release is reported as a second entry with false, after the entry with true checked
    // above.
    EXPECT_EQ(pressed.back(), std::make_pair(std::string("BuyBtn"), false));
}

TEST_F(ButtonTest, QuickReleaseStillEndsAtTheRecordedScale) {
    // The scale at creation is the one a release returns to.
    auto* button = Button("SmallBtn", {0, 0},
                          [](JubCommButtonView& b) { b.transform()->SetLocalScale(glm::vec3(0.8f)); });
    app.Step();
    // Press and release follow each other without a pause, so the release can arrive while the
    // button is still growing. It must still come to rest at 0.8, not at 1.0 or at a size caught
    // halfway.
    Tap(button);
    app.Advance(0.3);
    EXPECT_NEAR(button->transform()->localScale().x, 0.8f, 1e-4);
    EXPECT_EQ(button->RecordedScale(), glm::vec3(0.8f));
}

TEST_F(ButtonTest, CoolDownRefusesTheSecondClickButBothClickAudibly) {
    auto* buy = Button("BuyBtn");
    app.Step();
    Tap(buy);
    // No time is advanced between the two taps, so the second falls into the cool-down: one
    // report, but two sounds.
    Tap(buy);
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_EQ(Clicks(), 2);
    // A wait of 0.1 is enough for the next tap to be accepted.
    app.Advance(0.1);
    Tap(buy);
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(ButtonTest, TouchGateBlocksThePlayerButNotTheCode) {
    auto* buy = Button("BuyBtn");
    app.Step();
    // The gate is one flag in JubEvents for all buttons, so the test opens it again before it
    // ends.
    JubEvents::enableUiTouch = false;
    Tap(buy);
    app.Advance(0.2);
    EXPECT_EQ(buy->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(clicked.empty());
    // The refused tap still made its sound; the gate holds back the scale, the press report and
    // the click report.
    EXPECT_EQ(Clicks(), 1);
    // A click by name is a button click and stays gated; a raise of the bus event by code gets through.
    JubEvents::handleUiButtonEvent.Raise("BuyBtn");
    EXPECT_TRUE(clicked.empty());
    JubEvents::uiButtonClickEvent.Raise("BuyBtn");
    EXPECT_EQ(clicked, std::vector<std::string>{"BuyBtn"});
    JubEvents::enableUiTouch = true;
    Tap(buy);
    // One entry came from the raise by code and the second from this tap; nothing was queued up
    // while the gate was closed.
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(ButtonTest, WiredCallRunsBeforeTheBusThenTheCallbackThenTheHook) {
    std::vector<std::string> order;
    auto* owner = engine::GameObject::Create("Popup");
    // The four parties write into one vector, so its content is the order in which they ran.
    auto* yes = Button<RecordingButton>("YesBtn", {0, 0}, [&](RecordingButton& b) {
        b.log = &order;
        b.WireClick(owner, [&order] { order.push_back("wired"); });
        b.OnClickAc = [&order] { order.push_back("callback"); };
    });
    JubEvents::uiButtonClickEvent.Add(&order, [&order](const std::string&) { order.push_back("bus"); });
    app.Step();
    Tap(yes);
    EXPECT_EQ(order, (std::vector<std::string>{"wired", "bus", "callback", "hook"}));
    // The listener holds a reference to a local vector, so it must be removed before the test
    // returns. The fixture's own listener stays registered.
    JubEvents::uiButtonClickEvent.Remove(&order);

    // Without the name signal the bus hears nothing; the wired call and the callback still run.
    order.clear();
    yes->handleNameSignal = false;
    // Lets the cool-down of the first tap run out; otherwise the second tap would be refused and
    // the order would stay empty.
    app.Advance(0.2);
    Tap(yes);
    EXPECT_EQ(order, (std::vector<std::string>{"wired", "callback", "hook"}));
    // The single entry dates from the first tap, which shows that the second did not reach the
    // bus.
    EXPECT_EQ(clicked, std::vector<std::string>{"YesBtn"});
}

TEST_F(ButtonTest, ClickByNameClicksEveryButtonOfThatNameOnceAndSilently) {
    auto* a = Button("CloseBtn", {-200, 0});
    auto* b = Button("CloseBtn", {200, 0});
    Button("OtherBtn", {0, 300});
    int calls = 0;
    a->OnClickAc = [&calls] { ++calls; };
    b->OnClickAc = [&calls] { ++calls; };
    app.Step();
    JubEvents::handleUiButtonEvent.Raise("CloseBtn");
    // With no time passed since the first raise, this one adds nothing: two buttons give 2 calls,
    // not 4. The empty name that follows clicks nothing either.
    JubEvents::handleUiButtonEvent.Raise("CloseBtn");
    JubEvents::handleUiButtonEvent.Raise("");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(clicked, (std::vector<std::string>{"CloseBtn", "CloseBtn"}));
    // The click sound belongs to the touch, so clicks by name are silent.
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(ButtonTest, PressSwapsThePictureAndTheTemplateMayKeepItsOwnSound) {
    auto idle = engine::Sprite::Generate("idle", 10, 10, {255, 255, 255, 255});
    auto down = engine::Sprite::Generate("down", 10, 10, {0, 0, 0, 255});
    // Built by hand because the picture has to be in place before the button wakes, again with the
    // object inactive meanwhile.
    auto* go = engine::GameObject::Create("Horn", canvas->transform());
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
    go->AddComponent<engine::Image>()->SetSprite(idle);
    auto* horn = go->AddComponent<JubCommButtonView>();
    horn->handleImage = true;
    horn->toImage = down;
    // Keeps the sound named below. The button "Plain" names the same sound without this flag and
    // finds it replaced by the common click once it is awake.
    horn->IsOverrideAudio = true;
    horn->audioName = "_Sounds/car";
    go->SetActive(true);
    auto* plain = Button("Plain", {0, 300}, [](JubCommButtonView& b) { b.audioName = "_Sounds/car"; });
    app.Step();
    EXPECT_EQ(plain->audioName, "_Sounds/click_001");

    Press(horn);
    EXPECT_EQ(go->GetComponent<engine::Image>()->sprite(), down);
    Release(horn);
    EXPECT_EQ(go->GetComponent<engine::Image>()->sprite(), idle);
    const auto& played = engine::AudioSystem::Get().played();
    // Reading the last entry of an empty list would be undefined, so this has to stop the test.
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().clip, "_Sounds/car");
}

TEST_F(ButtonTest, DestroyedButtonNoLongerHearsClicksByName) {
    auto* close = Button("CloseBtn");
    // Compared as a difference, since other listeners may be registered on the same event.
    const size_t before = JubEvents::handleUiButtonEvent.Count();
    engine::Destroy(close->gameObject());
    app.Step();
    EXPECT_EQ(JubEvents::handleUiButtonEvent.Count(), before - 1);
}

TEST_F(ButtonTest, MusicToggleTwiceRestoresTheSwitchAndTheLayer) {
    auto* on = engine::GameObject::Create("MusicOn", canvas->transform());
    auto* off = engine::GameObject::Create("MusicOff", canvas->transform());
    auto* toggle = Button<JubAudioToggleBtn>("MusicBtn", {0, 0}, [&](JubAudioToggleBtn& b) {
        b.selfLayer = SoundLayer::Music;
        b.enableUi = on;
        b.disableUi = off;
    });
    app.Step();
    // The starting state is on, so the first tap switches off and the second back on.
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    JubSoundManager* sound = JubSoundManager::Instance();

    Tap(toggle);
    // One tap has to move three things together: the stored switch, the mute state of the layer
    // and the two pictures. The effects layer must stay as it was.
    EXPECT_FALSE(GameData::EnableBgMusic.Get());
    EXPECT_TRUE(sound->IsSoundMuteByLayer(SoundLayer::Music));
    EXPECT_FALSE(sound->IsSoundMuteByLayer(SoundLayer::Main));
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // Both taps hit the same button, so the cool-down has to pass in between.
    app.Advance(0.2);
    Tap(toggle);
    EXPECT_TRUE(GameData::EnableBgMusic.Get());
    EXPECT_FALSE(sound->IsSoundMuteByLayer(SoundLayer::Music));
    EXPECT_TRUE(on->activeSelf());

    std::vector<std::string> actions;
    // Other events may have been sent as well, so the setting reports are picked out by key; their
    // order shows that each tap reported the state it led to.
    for (const auto& e : JubAnalysisManager::Sent())
        if (e.key == "Setting_popup_sound") actions.push_back(e.values.at(0).second);
    EXPECT_EQ(actions, (std::vector<std::string>{"off", "on"}));
}

TEST_F(ButtonTest, TogglesForEffectsAndForBothAndTheSwitchOutlivesARestart) {
    auto* all = Button<JubAudioToggleBtn>("AllBtn", {0, 0},
                                          [](JubAudioToggleBtn& b) { b.selfLayer = SoundLayer::All; });
    auto* fx = Button<JubAudioToggleBtn>("FxBtn", {0, 300},
                                         [](JubAudioToggleBtn& b) { b.selfLayer = SoundLayer::Main; });
    app.Step();
    Tap(all);
    EXPECT_FALSE(GameData::EnableBgMusic.Get());
    EXPECT_FALSE(GameData::EnableEffectMusic.Get());
    EXPECT_TRUE(JubSoundManager::Instance()->IsSoundMuteByLayer(SoundLayer::Main));
    // A different button has its own cool-down, so no wait is needed. It turns effects back on and
    // leaves music off.
    Tap(fx);
    EXPECT_TRUE(GameData::EnableEffectMusic.Get());
    EXPECT_FALSE(GameData::EnableBgMusic.Get());

    // The two switches differ at this point, so a restart that set both to one default value would
    // be caught. The button pointers are not used after it.
    app.Restart();
    EXPECT_FALSE(GameData::EnableBgMusic.Get());
    EXPECT_TRUE(GameData::EnableEffectMusic.Get());
}
