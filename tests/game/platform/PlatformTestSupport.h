#pragma once
// A run of the game on the Android profile with the publisher SDK stand-in, for the platform tests:
// start-up to the first gameplay scene, a rewarded-video button on top of it, and readers of what the
// SDKs received.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/game/TutorialDone.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/AnalyticsServiceSdk.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/GlobalSettingData.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAdsManager.h"
#include "game/platform/JubAnalysisManager.h"

namespace platform_test {

inline engine::RuntimeOptions Android() {
    engine::RuntimeOptions o;
    o.device.platform = engine::Platform::Android;
    return o;
}

// Names of the publisher events received, keeping only those in `wanted` (all when empty).
inline std::vector<std::string> PublisherEvents(const std::set<std::string>& wanted = {}) {
    std::vector<std::string> out;
    for (const auto& e : engine::PublisherSdk::Get().Events())
        if (wanted.empty() || wanted.count(e.name)) out.push_back(e.name);
    return out;
}

// The body the publisher received with the last event of that name, or "".
inline std::string LastBody(const std::string& name) {
    const auto& events = engine::PublisherSdk::Get().Events();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return it->json;
    return "";
}

inline JubFramework::GlobalSettingData& Settings() {
    return *JubFramework::GlobalSettingData::Instance();
}

// `setup` runs on every new runtime before the start-up scene loads (SDK settings, global switches).
class PlatformFlow : public ::testing::Test {
protected:
    using Setup = std::function<void(engine::Runtime&)>;

    explicit PlatformFlow(Setup setup = {})
        : h_(Android(),
             [setup](engine::Runtime& rt) {
                 test_player::TutorialDone();
                 if (setup) setup(rt);
                 GameScenes::Boot(rt);
             }),
          ui_(h_) {}

    void PlayToFirstScene() {
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
    }

    // A rewarded-video button on an overlay above everything, recording its reward callbacks.
    JubAdsBtnRv* AddRvButton(const std::string& name, const std::string& key) {
        namespace ui = engine::ui;
        ui::Node root = ui::Panel(name + "Canvas").With<engine::Canvas>([this](engine::Canvas& c) {
            c.renderMode = engine::RenderMode::ScreenSpaceOverlay;
            c.sortingOrder = 1000 + static_cast<int>(buttons_.size());
        });
        ui::Node node = ui::Image(name).Size(200, 100).Pos(0, 200.0f * static_cast<float>(buttons_.size()));
        root.Add(node);
        auto* button = node.go()->AddComponent<JubAdsBtnRv>();
        button->buttonName = name;
        button->RvKey = key;
        button->AnalysisKey = key;
        button->RvPlace = "内容_" + name;
        button->RvType = "内容";
        button->OnRewardAc = [this, name](bool rewarded) {
            rewards_.push_back(name + (rewarded ? ":true" : ":false"));
        };
        buttons_.push_back(button);
        h_.Advance(0.2);  // started, and its show event sent
        return button;
    }

    // Steps until the SDK's current video is loaded and the ads manager has seen it.
    bool WaitReady(double seconds = 3.0) {
        return h_.StepUntil([] { return JubAdsManager::Instance && JubAdsManager::Instance->m_RvAdsRewady; },
                            seconds);
    }

    engine::testing::Harness h_;
    engine::testing::UiDriver ui_;
    std::vector<JubAdsBtnRv*> buttons_;
    std::vector<std::string> rewards_;
};

}  // namespace platform_test
