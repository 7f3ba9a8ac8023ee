/*
 * Records a simulated crash instead of ending the process. Saved values are flushed before the
 * crash is counted and the activity marked finished.
 */
#include "game/devtools/ForcedCrash.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/Prefs.h"

namespace ForcedCrash {

const char* Name(ForcedCrashKind pKind) {
    switch (pKind) {
        case ForcedCrashKind::Abort:
            return "Abort";
        case ForcedCrashKind::AccessViolation:
            return "AccessViolation";
        case ForcedCrashKind::FatalError:
            return "FatalError";
        case ForcedCrashKind::PureVirtualFunction:
            return "PureVirtualFunction";
    }
    // Fallback for a value outside the enum.
    return "Abort";
}

bool InEditor() {
    // HasCurrent comes first, so Current is not called without a runtime.
    return engine::Runtime::HasCurrent() &&
           engine::Runtime::Current().device().platform == engine::Platform::Editor;
}

void Crash(ForcedCrashKind pKind) {
    if (!engine::Runtime::HasCurrent()) return;
    engine::Prefs::Save();
    // Save may leave writing to the disk writer, so this waits until it is idle before the
    // activity is finished.
    engine::DiskWriter::Get().WaitIdle();
    engine::LogError(std::string("ForcedCrash -> Crash: ") + Name(pKind));
    auto& calls = engine::Runtime::Current().platformCalls();
    ++calls.crashes;
    calls.activityFinished = true;
}

}  // namespace ForcedCrash
