#pragma once
// The on-screen console of the on-screen debug switch: the lines given to Log are drawn in a column at
// the top left every frame; with the switch off a line goes to the error log instead.

#include <deque>
#include <sstream>
#include <string>

#include "engine/core/Component.h"

class JubOnGUIDebug : public engine::Component {
public:
    static constexpr const char* ObjectName = "JubOnGUIDebug";
    static constexpr size_t MaxLines = 21;
    static constexpr float TopSpace = 100.0f;

    static void Log(const std::string& pMessage);
    template <class T>
    static void Log(const T& pObject) {
        std::ostringstream text;
        text << pObject;
        Log(text.str());
    }
    // Destroys the console; the next Log starts an empty one.
    static void HideLog();
    // The live console, or null.
    static JubOnGUIDebug* Current();

    // Oldest first.
    std::deque<std::string> MessageList;
    const std::deque<std::string>& Lines() const { return MessageList; }
    void AddMessage(const std::string& pMessage);

    void OnGUI() override;
    void OnDestroy() override;
};
