// The repair tools in the terminal: what each mini-game step needs on screen (turns, levels, clamps,
// charge, needle, filters, bumper, nuts), `turn` to circle the finger round a cap's ring and `hold` of a
// named button.
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/GameProgressBar.h"
#include "game/operations/ComOpeBaseAddElectricity.h"
#include "game/operations/ComOpeBaseAddOil.h"
#include "game/operations/ComOpeBaseChangeAirChip.h"
#include "game/operations/ComOpeBaseChangeBumper.h"
#include "game/operations/ComOpeBaseChangeOilChip.h"
#include "game/operations/ComOpeBaseChangeWheel.h"
#include "game/operations/ComOpeBaseGlassWater.h"
#include "game/operations/ComOpeBasePour.h"
#include "game/operations/MiniGameEngineStartPopup.h"
#include "game/repair/GameRepairRoomManager.h"

namespace brevalto::app {
namespace {

// Degrees the finger moves between two touch events of `turn`, and its distance from the ring's centre.
constexpr float kTurnStepDegrees = 5.0f;
// Used for the cap's ring only; TurnDial takes its radius from the knob's distance to the dial's
// centre.
constexpr float kTurnRadius = 150.0f;

// Null when there is no room or no tool in use. A dynamic_cast of null is null again, so the
// describers need just one test, after their cast.
ComOpeBase* CurrentTool() {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    return room ? room->CurOpeBase.Get() : nullptr;
}

// Only 0 is treated specially; every other `digits` value gives one decimal, so Fixed(2.25f, 2)
// does not print two.
std::string Fixed(float v, int digits = 1) {
    return engine::Format(digits == 0 ? "{0:F0}" : "{0:F1}", v);
}

// ---- Pouring tools ----

void DescribePour(Screen& s) {
    auto* pour = dynamic_cast<ComOpeBasePour*>(CurrentTool());
    if (!pour) return;
    // An extra line for the oil tool only, while its cap is being turned. Other pouring tools go
    // on to the level line below.
    if (auto* oil = dynamic_cast<ComOpeBaseAddOil*>(pour); oil && oil->Turning())
        s.lines.push_back(engine::Format("cap {0}/3 turns {1}", Fixed(oil->TurnsDone()), oil->TurningCcw() ? "ccw" : "cw"));
    // The canvas alpha decides whether the gauge is reported: a fully transparent or missing
    // canvas gives no level line.
    const bool pouring = pour->MiniGameCanvas && pour->MiniGameCanvas->alpha() > 0.0f;
    if (pouring)
        s.AddShown(engine::Format("level {0}/{1}, green {2}-{3}", Fixed(pour->LevelUnits(), 0),
                                  Fixed(pour->LineLength, 0), Fixed(pour->GreenVec.x, 0),
                                  Fixed(pour->GreenVec.y, 0)),
                   GameObjectOf(pour->MiniGameCanvas));
}

// ---- Battery charging ----

std::string At(const glm::vec3& p) {
    // Whole numbers separated by a space; the z part is dropped.
    return engine::Format("{0:F0} {1:F0}", p.x, p.y);
}

void DescribeElectricity(Screen& s) {
    auto* tool = dynamic_cast<ComOpeBaseAddElectricity*>(CurrentTool());
    if (!tool) return;
    // Clamp positions matter in step 0 only, and the charge from step 2 on; step 1 prints nothing.
    if (tool->CurStep == 0) {
        // The terminal's point less the lift: where the finger puts the clamp, which hovers above it.
        const glm::vec3 lift(0.0f, tool->OffsetScreenY, 0.0f);
        // `i` counts from 1 to match the _1 and _2 fields and the argument of ClipOn.
        for (int i = 1; i <= 2; ++i) {
            // A seated clamp is reported without coordinates, as there is nothing left to drag.
            if (tool->ClipOn(i)) {
                s.lines.push_back(engine::Format("clamp {0} on terminal {0}", i));
                continue;
            }
            const auto& clip = i == 1 ? tool->ClipTrans_1 : tool->ClipTrans_2;
            const auto& terminal = i == 1 ? tool->ToClip_1 : tool->ToClip_2;
            // Only the target is lowered by the lift; the clamp's own point is printed as it is.
            // With an OffsetScreenY of 100 and a terminal at 400 700, the target reads 400 600.
            s.lines.push_back(engine::Format("clamp {0} @ {1} -> terminal {0} @ {2}", i,
                                             At(tool->ScreenPoint(clip.Get())),
                                             At(tool->ScreenPoint(terminal.Get()) - lift)));
        }
    }
    // CurPercent is a fraction here: 0.42 prints as 42%.
    if (tool->CurStep >= 2) s.lines.push_back(engine::Format("charge {0:F0}%", tool->CurPercent * 100.0f));
}

// ---- Filters ----

void DescribeFilters(Screen& s) {
    ComOpeBase* current = CurrentTool();
    if (auto* oil = dynamic_cast<ComOpeBaseChangeOilChip*>(current)) {
        // Step 0 turns the filter counter-clockwise and step 2 clockwise; in the other steps the
        // oil filter prints nothing.
        if (oil->CurStep == 0 || oil->CurStep == 2)
            s.lines.push_back(engine::Format("filter {0}/3 turns {1}", Fixed(oil->TurnsDone()),
                                             oil->CurStep == 0 ? "ccw" : "cw"));
        // Returns whatever the step was, as a tool that matched the oil filter needs no test for
        // the air filter.
        return;
    }
    auto* air = dynamic_cast<ComOpeBaseChangeAirChip*>(current);
    if (!air) return;
    if (air->CurStep == 0) s.lines.push_back("lid @ " + At(air->LidScreenPoint()) + ", tap to open");
    // A negative result means there is no filter to move; 0 is the old filter and any higher value
    // the new one. This test is independent of the lid's, so the two lines do not exclude each
    // other.
    if (air->MovableFilter() >= 0)
        s.lines.push_back(engine::Format("{0} filter @ {1} -> mark @ {2}", air->MovableFilter() == 0 ? "old" : "new",
                                         At(air->FilterScreenPoint()), At(air->MarkScreenPoint())));
}

// ---- Engine start ----

void DescribeEngineStart(Screen& s) {
    for (MiniGameEngineStartPopup* pop : engine::FindObjectsOfType<MiniGameEngineStartPopup>()) {
        // PointSuccessZ holds both limits; its y is printed twice, as the end of the starting
        // range and as the point below which the start fails. The needle keeps one decimal while
        // the limits are rounded to whole numbers, so close to a limit the printed values may look
        // equal when they are not.
        s.AddShown(engine::Format("needle {0}, rest {1}, starts between {2} and {3}, fails below {3}",
                                  Fixed(pop->CurEulrZ), Fixed(pop->PointEulrZ.x, 0),
                                  Fixed(pop->PointSuccessZ.x, 0), Fixed(pop->PointSuccessZ.y, 0)),
                   pop->gameObject());
        std::string items;
        for (OpeType type : MiniGameEngineStartPopup::AllCheckTypes()) {
            // The sign carries the meaning: below 0 is a warning, 0 is normal, above 0 is good.
            const int state = pop->IconState(type);
            items += (items.empty() ? "" : " | ") + std::string(OpeTypeName(type)) + " " +
                     (state < 0 ? "warning" : state == 0 ? "normal" : "good");
        }
        s.AddShown(
            engine::Format("strength {0:F0}%{1}", pop->CurStrength * 100.0f, pop->Success ? ", started" : ""),
            pop->gameObject());
        s.AddShown("check: " + items, pop->gameObject());
    }
}

// ---- Wheel change ----

void DescribeWheel(Screen& s) {
    auto* tool = dynamic_cast<ComOpeBaseChangeWheel*>(CurrentTool());
    // Nuts are drilled in steps 0 (out) and 2 (in); in any other step there is no nut line.
    if (!tool || (tool->CurStep != 0 && tool->CurStep != 2)) return;
    const bool out = tool->CurStep == 0;
    // The index starts at 0, so index 0 of 4 nuts prints "nut 1/4". The percentage is flipped for
    // step 2: a CurPercent of 0.25 prints 25% on the way out and 75% on the way in.
    s.AddShown(engine::Format("nut {0}/{1} {2} {3:F0}%, hold anywhere to drill", tool->CurNailIndex + 1,
                              tool->NailModels.size(), out ? "out" : "in",
                              (out ? tool->CurPercent : 1.0f - tool->CurPercent) * 100.0f),
               GameObjectOf(tool->CurProgressBar));
}

// ---- Bumper change ----

void DescribeBumper(Screen& s) {
    auto* tool = dynamic_cast<ComOpeBaseChangeBumper*>(CurrentTool());
    if (!tool) return;
    // UseNewLogic picks one of two versions of step 0: dragging the hammer to a point, or tapping
    // a button while the marker is inside a zone. The two tests exclude each other, so a single
    // hint is shown.
    if (tool->CurStep == 0 && tool->UseNewLogic)
        s.lines.push_back(engine::Format("hammer hits {0}, bumper @ {1}, drag the finger to {2} and hold", tool->HitCount(),
                                         At(tool->BumperScreenPoint()), At(tool->HammerFingerTarget())));
    if (tool->CurStep == 0 && !tool->UseNewLogic)
        s.AddShown(engine::Format("marker {0:F0}% of the bar, tap HammerBtn inside a zone",
                                  tool->MarkerPercent() * 100.0f),
                   GameObjectOf(tool->MiniGameCanvas));
    if (tool->CurStep == 2)
        s.lines.push_back("new bumper @ " + At(tool->BumperScreenPoint()) + " -> seat @ " + At(tool->SeatScreenPoint()));
}

// ---- Commands ----

// The finger's circle round `centre`, from the angle `start` (radians) at `radius`, a few degrees a move.
std::vector<glm::vec2> Circle(glm::vec2 centre, float radius, float start, float sense, double turns) {
    // One step more than the turns, as a finger always overshoots a little.
    const int steps = static_cast<int>(std::ceil(turns * 360.0 / kTurnStepDegrees)) + 1;
    std::vector<glm::vec2> path;
    // Includes both ends, so the path has steps + 1 points and begins exactly at `start`. One turn
    // is 360 / 5 = 72 steps plus the extra one: 73 steps, 74 points, ending at 365 degrees.
    for (int i = 0; i <= steps; ++i) {
        // Each angle is worked out from `start` rather than added to the last, so rounding errors
        // do not build up over many turns. A `sense` of 1 raises the angle and -1 lowers it.
        const float a = start + glm::radians(sense * kTurnStepDegrees * static_cast<float>(i));
        path.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return path;
}

// The bid dial of the buyer-orders screen: the finger presses its knob and circles it round the dial.
bool TurnDial(Session& s, float sense, double turns) {
    engine::GameObject* dial = engine::UiQuery::Find("CarPriceSystem/Dial");
    engine::GameObject* knob = engine::UiQuery::Find("Dial/OpePanel");
    // False here means "no dial to turn", not an error; Turn then writes the message.
    if (!dial || !knob || !dial->activeInHierarchy() || !knob->activeInHierarchy()) return false;
    const auto centre = engine::UiQuery::ScreenCenter(dial);
    const auto at = engine::UiQuery::ScreenCenter(knob);
    if (!centre || !at) return false;
    // The knob's offset supplies both radius and start angle, so the first point of the path lies
    // on the knob itself and the press lands there.
    const glm::vec2 arm = *at - *centre;
    const auto path = Circle(*centre, glm::length(arm), std::atan2(arm.y, arm.x), sense, turns);
    // The duration grows with the number of points, at 60 a second: one turn of 74 points takes
    // about 1.2 seconds.
    s.ui().Drag(path, static_cast<float>(path.size()) / 60.0f);
    return true;
}

// Circles the finger round the ring on screen through the touch surface: a press, moves of a few degrees,
// a release; or turns the bid dial's knob.
bool Turn(Session& s, const std::vector<std::string>& args, std::string& error) {
    double turns = 0;
    // The argument count is tested first, since the later tests read args[0] and args[1].
    // Fractions are accepted, above 0 and up to 20 turns.
    if (args.size() != 2 || (args[0] != "ccw" && args[0] != "cw") || !engine::TryParseDouble(args[1], turns) ||
        turns <= 0 || turns > 20) {
        error = "usage: turn ccw|cw TURNS";
        return false;
    }
    const float sense = args[0] == "ccw" ? 1.0f : -1.0f;
    engine::GameObject* ring = engine::UiQuery::Find("CoverProgressBar");
    // A ring that is absent, hidden or without a screen centre ends up as the same empty optional,
    // and each of these cases falls through to the dial.
    const auto centre = ring && ring->activeInHierarchy() ? engine::UiQuery::ScreenCenter(ring) : std::nullopt;
    if (!centre) {
        // The ring has priority; the dial is tried only without one, and the error appears only
        // when both fail.
        if (TurnDial(s, sense, turns)) return true;
        error = "no ring on screen to turn";
        return false;
    }
    // Angle 0 puts the press 150 to the right of the ring's centre. Any start angle would do, as
    // the turning comes from the moves that follow.
    const auto path = Circle(*centre, kTurnRadius, 0.0f, sense, turns);
    s.ui().Drag(path, static_cast<float>(path.size() - 1) / 60.0f);
    return true;
}

// Holds a named button: its press and release reach the bus as the button's own.
bool HoldButton(Session& s, const std::vector<std::string>& args, std::string& error) {
    double seconds = 0;
    // Zero seconds is allowed and negative times are refused. The count is checked before args[1]
    // is read.
    if (args.size() != 2 || !engine::TryParseDouble(args[1], seconds) || seconds < 0) {
        error = "usage: hold NAME SECONDS (or hold X Y SECONDS)";
        return false;
    }
    // The driver looks the button up and explains a failure itself; its message is passed on
    // unchanged.
    const auto result = s.ui().HoldOn(args[0], static_cast<float>(seconds));
    if (!result) {
        error = result.message;
        return false;
    }
    return true;
}

}  // namespace

void InstallOperationsHooks() {
    Hooks::AddCommand("turn", "turn ccw|cw TURNS  -- circle the finger round the ring (or the bid dial's knob) on screen", Turn);
    Hooks::AddCommand("hold", "hold NAME SECONDS  -- hold a button by name", HoldButton);
    Hooks::AddDescriber(DescribePour);
    Hooks::AddDescriber(DescribeElectricity);
    Hooks::AddDescriber(DescribeFilters);
    Hooks::AddDescriber(DescribeEngineStart);
    Hooks::AddDescriber(DescribeWheel);
    Hooks::AddDescriber(DescribeBumper);
    // Also registers whatever InstallBodyToolHooks adds, after the commands and describers above.
    InstallBodyToolHooks();
}

}  // namespace brevalto::app
