/*
 * Erases the saved state in two stages, first the key-value store and then the matching files in
 * the data folder. JubResetButton and its guard call it repeatedly, so it has to work when nothing
 * is left to delete.
 */
#include "game/devtools/JubUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"

const std::vector<std::string>& JubUtility::SavedRecordPatterns() {
    static const std::vector<std::string> patterns{"*.rec", "*.gif", "*.set", "*.png"};
    return patterns;
}

void JubUtility::ClearSavedRecord() {
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
    // Without a running engine there is no data folder to ask for, so only the key-value store is
    // wiped.
    if (!engine::Runtime::HasCurrent()) return;
    // A save still on its way to the disk would bring a file back after the wipe.
    engine::DiskWriter::Get().WaitIdle();
    const std::string& folder = engine::Runtime::Current().dataDir();
    for (const std::string& pattern : SavedRecordPatterns()) {
        const auto files = engine::Files::ListTopLevel(folder, pattern);
        engine::LogError("File [" + pattern + "] count " + std::to_string(files.size()));
        for (const std::string& file : files)
            if (engine::Files::Exists(file)) engine::Files::Delete(file);
    }
}
