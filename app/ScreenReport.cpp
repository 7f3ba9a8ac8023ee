/*
 * Builds a text picture of the current frame and formats it for the terminal. DescribeScreen
 * collects scenes, texts and buttons from the engine, then passes one Screen to every registered
 * describer, which adds the game's own lines. One UiSight serves the whole pass and decides
 * whether an element can be seen; a line whose element cannot be seen gets the reason in brackets
 * and stays out of seenLines. The sight is valid for that frame only and is dropped before the
 * Screen is returned.
 */
#include "app/ScreenReport.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"

namespace brevalto::app {

// Created on first use, so marks also work on a Screen that did not come from DescribeScreen.
engine::UiSight& Screen::Sight() {
    if (!sight) sight = std::make_shared<engine::UiSight>();
    return *sight;
}

std::string Screen::Unseen(const engine::GameObject* go) {
    return Sight().Unseen(go);
}

std::string Screen::UnseenAt(glm::vec2 screen) {
    return Sight().UnseenAt(screen);
}

// Turns a reason into a suffix: "covered" becomes " (covered)", and an element that is seen gives
// an empty string.
std::string Screen::Mark(const engine::GameObject* go) {
    const std::string why = Unseen(go);
    return why.empty() ? why : " (" + why + ")";
}

void Screen::AddShown(std::string line, const engine::GameObject* go) {
    // The mark is worked out first: without one the line goes into both lists, with one only into
    // `lines`, suffix included.
    const std::string mark = Mark(go);
    if (mark.empty()) seenLines.push_back(line);
    lines.push_back(std::move(line) + mark);
}

void Screen::AddLine(std::string line, bool seen) {
    if (seen) seenLines.push_back(line);
    lines.push_back(std::move(line));
}

void LineMarks::Add(Screen& s, const std::string& part, const engine::GameObject* go) {
    // Every part is counted but only unseen ones are stored; Suffix compares the two to tell "all"
    // from "some".
    ++parts_;
    if (std::string why = s.Unseen(go); !why.empty()) missed_.emplace_back(part, std::move(why));
}

// Groups unseen parts by reason, in the order the reasons first appear. With A and C covered, B
// hidden and D seen, the suffix is " (A, C covered; B hidden)".
std::string LineMarks::Suffix() const {
    if (missed_.empty()) return "";
    std::vector<std::pair<std::string, std::string>> byReason;  // reason, parts, in the line's order
    for (const auto& [part, why] : missed_) {
        auto it =
            std::find_if(byReason.begin(), byReason.end(), [&](const auto& r) { return r.first == why; });
        if (it == byReason.end())
            byReason.emplace_back(why, part);
        else
            it->second += ", " + part;
    }
    // When every part is unseen for one and the same reason, the reason alone marks the whole line
    // and no part is named.
    if (missed_.size() == parts_ && byReason.size() == 1) return " (" + byReason[0].first + ")";
    std::string out;
    for (const auto& [why, parts] : byReason) out += (out.empty() ? "" : "; ") + parts + " " + why;
    return " (" + out + ")";
}

Screen DescribeScreen() {
    Screen s;
    auto& rt = engine::Runtime::Current();
    for (engine::Scene* scene : rt.scenes().LoadedScenes()) s.scenes.push_back(scene->name());
    s.sight = std::make_shared<engine::UiSight>();
    for (const auto& t : s.sight->Texts()) s.texts.push_back(t.text);
    for (const auto& b : s.sight->Buttons())
        s.buttons.push_back({b.name, b.path, b.label, b.center, b.gameObject});
    s.inputOff = !engine::EventSystem::InputAllowed();
    for (const auto& d : Hooks::describers()) d(s);
    // The sight points at this frame's graphics; the screen outlives the frame.
    s.sight.reset();
    // Several describers may see one thing (a hand over a bubble); a player reads it once.
    std::vector<std::string> lines;
    // Keeps the first of equal lines, in order. The comparison includes the mark, so "x" and "x
    // (covered)" both stay.
    for (auto& l : s.lines)
        if (std::find(lines.begin(), lines.end(), l) == lines.end()) lines.push_back(std::move(l));
    s.lines = std::move(lines);
    return s;
}

// Numbers count from 1 in the same order as FormatScreen, so either listing gives the N for `tap
// N`.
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
    // Time is cut, not rounded, to hundredths: 1.239 s prints as 1.23.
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
    // Buttons are still listed while input is off, under a changed heading, so their numbers can
    // be read in advance.
    if (s.inputOff)
        o << "input is off" << (s.inputOffBy.empty() ? "" : " (" + s.inputOffBy + ")")
          << ": the buttons below take no tap until it is on again\n";
    o << (s.inputOff ? "buttons (not tappable now):\n" : "buttons:\n");
    for (size_t i = 0; i < s.buttons.size(); ++i) {
        const auto& b = s.buttons[i];
        o << "  " << (i + 1) << " " << b.name;
        if (!b.label.empty()) o << " \"" << b.label << "\"";
        o << " @ " << std::lround(b.center.x) << " " << std::lround(b.center.y) << "\n";
    }
    return o.str();
}

}  // namespace brevalto::app
