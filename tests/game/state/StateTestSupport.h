#pragma once
// A fresh app on a temporary data folder whose configuration sheets come from a fixture folder.

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "game/state/GameData.h"

namespace state_test {

inline std::string FixtureDir(const std::string& name) {
    return std::string(BREVALTO_TESTS_DIR) + "/game/state/fixtures/" + name;
}

// Points the resource folder elsewhere while it lives.
class ScopedResourceRoot {
public:
    explicit ScopedResourceRoot(const std::string& dir) : previous_(engine::Resources::Root()) {
        engine::Resources::SetRoot(dir);
    }
    ~ScopedResourceRoot() { engine::Resources::SetRoot(previous_); }
    ScopedResourceRoot(const ScopedResourceRoot&) = delete;
    ScopedResourceRoot& operator=(const ScopedResourceRoot&) = delete;

private:
    std::string previous_;
};

// The app with its game state started over the fixture sheets "sheets" (or another fixture folder).
class StateApp {
public:
    explicit StateApp(const std::string& fixture = "sheets", engine::RuntimeOptions options = {})
        : root_(FixtureDir(fixture)), harness_(std::move(options)) {}

    engine::testing::Harness& harness() { return harness_; }
    GameData& Start() {
        GameData& data = GameData::Instance();
        data.InitGame();
        return data;
    }
    // The app is killed and started again on the same data folder.
    GameData& Restart() {
        harness_.Restart();
        return Start();
    }
    std::string DataFile(const std::string& name) const { return harness_.dataDir() + "/" + name; }

private:
    ScopedResourceRoot root_;
    engine::testing::Harness harness_;
};

}  // namespace state_test
