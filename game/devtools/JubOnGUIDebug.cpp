/*
 * Keeps one console object, created by the first line logged while the switch is on and found
 * again through g_console. Log appends to its list and OnGUI draws that list; HideLog drops the
 * object, and the static reset clears the reference between runs.
 */
#include "game/devtools/JubOnGUIDebug.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ImmediateGui.h"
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
    // Missing settings count as switched off, so early messages still reach the error log.
    if (!settings || !settings->EnableGUIDebug) {
        engine::LogError(pMessage);
        return;
    }
    if (!g_console) {
        auto* go = engine::GameObject::Create(ObjectName);
        engine::DontDestroyOnLoad(go);
        g_console.Reset(go->AddComponent<JubOnGUIDebug>());
    }
    g_console->AddMessage(pMessage);
}

void JubOnGUIDebug::HideLog() {
    if (!g_console) return;
    // Forgotten at once: a line logged before the end of the frame already starts the next console.
    engine::Destroy(g_console->gameObject());
    g_console.Reset();
}

void JubOnGUIDebug::AddMessage(const std::string& pMessage) {
    // Makes room before adding, so the list never exceeds 21 lines: the 22nd pushes out the first.
    if (MessageList.size() >= MaxLines) MessageList.pop_front();
    MessageList.push_back(pMessage);
}

void JubOnGUIDebug::OnGUI() {
    engine::GUILayout::Space(TopSpace);
    // Empty lines take a place in the list but are not drawn.
    for (const auto& line : MessageList)
        if (!line.empty()) engine::GUILayout::Label(line);
}

void JubOnGUIDebug::OnDestroy() {
    // A new console may already be registered when the old one is finally destroyed, so only the
    // console's own registration is cleared.
    if (g_console.Identity() == this) g_console.Reset();
}
