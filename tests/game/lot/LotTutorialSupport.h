#pragma once
// A new player in the lot's tutorial: the narrator's lines acknowledged with a tap, the hand tapped where
// it points, and the tutorial's analytics read back.

#include <string>
#include <vector>

#include "engine/sdk/AnalyticsLog.h"
#include "game/frame/SceneId.h"
#include "game/lot/FtuePaperPopup.h"
#include "game/platform/GameKestraEvent.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/state/CurGLD.h"
#include "tests/game/lot/LotTestSupport.h"

namespace lot_test {

inline std::string Forwarded(const std::string& name) {
    return "kestra_game_zuzuzad_" + name;
}

// The guide ids of the publisher's tutorial events of this run, in order.
inline std::vector<int> GuideIds() {
    std::vector<int> ids;
    for (const auto& e : GameKestraEvent::Sent()) {
        if (e.label != "kestra_game_guide") continue;
        const size_t at = e.json.find("\"guideid\":");
        if (at != std::string::npos) ids.push_back(std::stoi(e.json.substr(at + 10)));
    }
    return ids;
}

// The in-house events of this run among `names`, in order.
inline std::vector<std::string> Events(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& e : GameKestraEvent::Sent())
        for (const auto& n : names)
            if (e.label == Forwarded(n)) out.push_back(n);
    return out;
}

inline std::shared_ptr<CurGLD> Stage(size_t position) {
    const auto& stages = GameData::Instance().AllCurGLDOder;
    auto it = stages.begin();
    for (size_t i = 0; i < position && it != stages.end(); ++i) ++it;
    return it == stages.end() ? nullptr : it->second;
}

// The guide ids of the publisher's tutorial events in the data folder's log (kept across restarts).
inline std::vector<int> LoggedGuideIds(const std::string& dataDir) {
    std::vector<int> ids;
    for (const auto& line : engine::AnalyticsLog::ReadLines(dataDir + "/" + engine::AnalyticsLog::kFileName))
        if (line.is_object() && line.value("name", "") == "kestra_game_guide" && line.contains("params"))
            ids.push_back(line["params"].value("guideid", -1));
    return ids;
}

class LotTutorial : public LotFlow {
protected:
    explicit LotTutorial(Player p) : LotFlow(std::move(p)) {}

    GameDialogPopup* Narrator() { return engine::FindObjectOfType<GameDialogPopup>(); }

    // Waits for the narrator to finish writing its line and taps it on.
    void Acknowledge() {
        ASSERT_TRUE(h_.StepUntil([this] { return Narrator() && Narrator()->CurState == 1; }, 10.0)) << "no line to read";
        ASSERT_TRUE(ui_.Tap(GameDialogPopup::BgBtn)) << ui_.last();
        h_.Step(2);
    }
    // Waits for the hand (a narrator's spotlight or the hand popup) and taps it; nothing else is tappable.
    void TapHand(const char* button) {
        ASSERT_TRUE(h_.StepUntil([&] { return ui_.IsTappable(button); }, 10.0)) << "no hand " << button;
        EXPECT_FALSE(ui_.IsTappable("MessageBtn")) << "the hand blocks the rest of the screen";
        h_.Advance(0.3);
        ASSERT_TRUE(ui_.Tap(button)) << ui_.last();
        h_.Step(2);
    }
    bool InScene(SceneId id) {
        return h_.StepUntil([id] { return GameManager::CurSceneIndex == static_cast<int>(id) && !GameManager::InLoading; },
                            15.0);
    }
};

}  // namespace lot_test
