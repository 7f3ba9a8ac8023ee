#include "app/ScreenReport.h"

#include <cmath>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/ui/UiQuery.h"

namespace brevalto::app {

Screen DescribeScreen() {
    Screen s;
    auto& rt = engine::Runtime::Current();
    for (engine::Scene* scene : rt.scenes().LoadedScenes()) s.scenes.push_back(scene->name());
    for (const auto& t : engine::UiQuery::VisibleTexts()) s.texts.push_back(t.text);
    for (const auto& b : engine::UiQuery::Tappables())
        s.buttons.push_back({b.name, b.path, b.label, b.center});
    for (const auto& d : Hooks::describers()) d(s);
    return s;
}

std::string ListButtons(const Screen& s) {
    if (s.buttons.empty()) return "nothing";
    std::string out;
    for (size_t i = 0; i < s.buttons.size(); ++i)
        out += (i ? ", " : "") + std::to_string(i + 1) + " " + s.buttons[i].name;
    return out;
}

std::string FormatScreen(const Screen& s) {
    auto& rt = engine::Runtime::Current();
    std::ostringstream o;
    o << "== frame " << rt.frameCount() << ", "
      << static_cast<long long>(std::floor(rt.time().unscaledTime * 100)) / 100.0 << " s, screen "
      << rt.device().screenWidth << "x" << rt.device().screenHeight << "\n";
    auto join = [](const std::vector<std::string>& v) {
        std::string out;
        for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + v[i];
        return out.empty() ? std::string("none") : out;
    };
    o << "scenes: " << join(s.scenes) << "\n";
    o << "popups: " << join(s.popups) << "\n";
    for (const auto& l : s.lines) o << l << "\n";
    o << "texts:\n";
    for (const auto& t : s.texts) o << "  \"" << t << "\"\n";
    o << "buttons:\n";
    for (size_t i = 0; i < s.buttons.size(); ++i) {
        const auto& b = s.buttons[i];
        o << "  " << (i + 1) << " " << b.name;
        if (!b.label.empty()) o << " \"" << b.label << "\"";
        o << " @ " << std::lround(b.center.x) << " " << std::lround(b.center.y) << "\n";
    }
    return o.str();
}

}  // namespace brevalto::app
