#include "game/devtools/JubOnGUIDebug.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/GlobalSettingData.h"

namespace {

engine::Ref<JubOnGUIDebug> g_console;

[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { g_console.Reset(); });
    return true;
}();

}  // namespace

JubOnGUIDebug* JubOnGUIDebug::Current() {
    return g_console.Get();
}

void JubOnGUIDebug::Log(const std::string& pMessage) {
    auto* settings = JubFramework::GlobalSettingData::Instance();
    if (!settings || !settings->EnableGUIDebug) {
        engine::LogError(pMessage);
        return;
    }
    if (!g_console) {
        auto* go = engine::GameObject::Create(ObjectName);
        engine::DontDestroyOnLoad(go);
        g_console.Reset(go->AddComponent<JubOnGUIDebug>());
    }
    auto& lines = g_console->lines_;
    if (lines.size() >= MaxLines) lines.pop_front();
    lines.push_back(pMessage);
}

void JubOnGUIDebug::OnDestroy() {
    if (g_console.Identity() == this) g_console.Reset();
}
