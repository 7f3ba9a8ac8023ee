// The repair tools in the terminal: a line for the running tool (its step, its bar and its finish
// button, or the dent being pulled and where to drag from) and `sweep`, which moves a finger over the
// painting tool's surface through the touch input.
#include <cmath>
#include <string>
#include <vector>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Format.h"
#include "game/frame/GameProgressBar.h"
#include "game/operations/ComOpeBaseSheetMatel.h"
#include "game/operations/ComOpePaintBase.h"
#include "game/operations/OpePaintSweep.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/OpeData.h"

namespace brevalto::app {
namespace {

// Maps the sign of the step, not its exact value: -1 reads "entering", 0 "working", and 1 or 2
// both "done".
const char* StepName(int step) {
    return step < 0 ? "entering" : step == 0 ? "working" : "done";
}

std::string ToolName(const ComOpeBase& tool) {
    return tool.SelfOpe ? OpeTypeName(tool.SelfOpe->Type) : std::string("?");
}

// Tries the two tool families in turn and stops at the first that fits; a tool of neither family
// adds no line at all.
void DescribeTool(Screen& s) {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    ComOpeBase* tool = room ? room->CurOpeBase.Get() : nullptr;
    // A tool already marked for destruction may still sit in the room's reference, so it is
    // treated like no tool.
    if (!tool || tool->PendingDestroy()) return;
    if (auto* paint = dynamic_cast<ComOpePaintBase*>(tool)) {
        s.AddShown(engine::Format("tool {0}: {1}, bar {2:F0}%, finish button {3}", ToolName(*tool),
                                  StepName(tool->CurStep), paint->BarValue() * 100.0f,
                                  paint->FinishShown() ? "shown" : "hidden"),
                   GameObjectOf(paint->CurProgressBar));
        return;
    }
    if (auto* dent = dynamic_cast<ComOpeBaseSheetMatel*>(tool)) {
        const int count = dent->DentCount();
        // The index is zero-based and is capped at the count: with 3 dents, index 0 reads 1/3,
        // index 2 reads 3/3, and index 3 still reads 3/3.
        std::string line = engine::Format("tool {0}: dent {1}/{2} pull {3:F0}%", ToolName(*tool),
                                          std::min(dent->CurMetalIndex + 1, std::max(count, 1)), count,
                                          dent->CurBlendValue);
        // The drag point is given only in the working step; in the other steps the line names the
        // phase instead.
        if (dent->CurStep == 0) {
            const glm::vec2 p = dent->PullerScreenPoint();
            line += engine::Format(", drag down from {0} {1}", std::lround(p.x), std::lround(p.y));
        } else {
            line += std::string(", ") + (dent->CurStep < 0 ? "entering" : "moving on");
        }
        s.lines.push_back(line);
    }
}

bool Sweep(Session& s, const std::vector<std::string>& args, std::string& error) {
    float share = 1.0f;
    if (!args.empty()) {
        char* end = nullptr;
        share = std::strtof(args[0].c_str(), &end);
        // `end` left at the start means no number was read, as with "abc", and a character left at
        // `end` means trailing text, as with "0.5x"; both get the usage line.
        if (end == args[0].c_str() || *end != '\0' || share <= 0.0f || share > 1.0f) {
            error = "usage: sweep [SHARE]  (a share of the surface, above 0 and at most 1)";
            return false;
        }
    }
    // Looked up after the argument check, so a malformed SHARE gets the usage line even when no
    // tool is running.
    ComOpePaintBase* tool = OpePaintSweep::Running();
    if (!tool) {
        error = "sweep: no painting tool is running";
        return false;
    }
    // The sweep advances the game through this callback, so its touches are played over frames of
    // this very session before the result is printed.
    s.out() << OpePaintSweep::Run(*tool, share, [&s](int frames) { s.Frames(frames); }) << "\n";
    return true;
}

}  // namespace

void InstallBodyToolHooks() {
    Hooks::AddDescriber(DescribeTool);
    Hooks::AddCommand("sweep", "sweep [SHARE]  -- spray, grind or paint SHARE (default 1) of the tool's surface",
                      Sweep);
}

}  // namespace brevalto::app
