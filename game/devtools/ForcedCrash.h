#pragma once
// The platform's forced crash. Here the platform is the engine stand-in: the crash is recorded in the
// platform calls and ends the activity, as the process would end. Everything stored is written to disk
// first, so a crash test never costs the player a stored value (the save files are always written whole).

#include <array>

enum class ForcedCrashKind { Abort, AccessViolation, FatalError, PureVirtualFunction };

namespace ForcedCrash {

inline constexpr std::array<ForcedCrashKind, 4> Kinds{
    ForcedCrashKind::Abort, ForcedCrashKind::AccessViolation, ForcedCrashKind::FatalError,
    ForcedCrashKind::PureVirtualFunction};

const char* Name(ForcedCrashKind pKind);
// True inside the engine's editor, where a forced crash is not made.
bool InEditor();
void Crash(ForcedCrashKind pKind);

}  // namespace ForcedCrash
