/*
 * Checks that the main controller builds the templates named in a JSON text resource, and that a
 * second controller builds nothing. The test registers the templates and the JSON, points the
 * global settings at it, and only then adds the controller, which does its preloading while it is
 * being added.
 */
#include "game/frame/framework/JubMainController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "game/frame/GlobalSettingData.h"

namespace {

constexpr const char* kAppInfo = "appInfo_preloadTest";

// The loader holds its own copies of the name and text, because it runs after this function has
// returned.
void ServeText(const std::string& name, const std::string& text) {
    engine::Resources::Register(name, [name, text]() -> std::shared_ptr<engine::Asset> {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->name = name;
        asset->text = text;
        return asset;
    });
}

std::vector<std::string> ChildNames(const engine::GameObject* go) {
    std::vector<std::string> names;
    for (const auto* child : go->transform()->children()) names.push_back(child->gameObject()->name());
    return names;
}

}  // namespace

TEST(JubMainControllerTest, PreloadsTheTemplatesListedInTheAppInfoTheSettingsName) {
    engine::testing::Harness h;
    for (const char* path : {"PreloadTest/First", "PreloadTest/Second"})
        engine::Resources::RegisterTemplate(path, [] { return engine::GameObject::Create("built"); });
    // The shipped "appInfo" lists the publisher adapter; this one lists other templates, a path that
    // loads nothing and an entry that is not a path.
    ServeText(kAppInfo,
              R"({"PreLoadPrefabs":["PreloadTest/First","PreloadTest/Missing",7,"PreloadTest/Second"]})");
    // This has to come before AddComponent, since the children are checked below without a frame
    // in between.
    JubFramework::GlobalSettingData::Instance()->AppInfoTxt = kAppInfo;

    auto* go = engine::GameObject::Create("JubFramework");
    go->AddComponent<JubMainController>();
    // The templates create objects called "built", yet the children carry their paths, so the
    // controller renames them. They keep the list's order; the missing path and the number 7 leave
    // no child and do not stop the entries after them.
    EXPECT_EQ(ChildNames(go), (std::vector<std::string>{"PreloadTest/First", "PreloadTest/Second"}));
    // The path is logged even when nothing loads from it.
    for (const char* path : {"PreloadTest/First", "PreloadTest/Missing", "PreloadTest/Second"})
        EXPECT_TRUE(h.log().Contains(std::string("JubMainController -> InitPreloadPrefabs : ") + path))
            << path;

    // A second controller stays inert: no second set of adapters.
    auto* other = engine::GameObject::Create("JubFramework2");
    other->AddComponent<JubMainController>();
    h.Step();
    EXPECT_TRUE(ChildNames(other).empty());
    EXPECT_EQ(JubMainController::Instance.Get(), go->GetComponent<JubMainController>());
}
