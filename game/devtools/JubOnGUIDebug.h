#pragma once
// The on-screen console of the on-screen debug switch; with the switch off a line goes to the log.

#include <deque>
#include <sstream>
#include <string>

#include "engine/core/Component.h"

class JubOnGUIDebug : public engine::Component {
public:
    static constexpr const char* ObjectName = "JubOnGUIDebug";
    static constexpr size_t MaxLines = 21;

    static void Log(const std::string& pMessage);
    template <class T>
    static void Log(const T& pObject) {
        std::ostringstream text;
        text << pObject;
        Log(text.str());
    }
    // The live console, or null.
    static JubOnGUIDebug* Current();

    const std::deque<std::string>& Lines() const { return lines_; }

    void OnDestroy() override;

private:
    std::deque<std::string> lines_;
};
