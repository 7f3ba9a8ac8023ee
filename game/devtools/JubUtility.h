#pragma once
// Framework helpers of the developer tools.

#include <string>
#include <vector>

class JubUtility {
public:
    // The files of the persistent data folder that a reset removes, in this order.
    static const std::vector<std::string>& SavedRecordPatterns();

    // Wipes the saved game: every stored key-value entry (the store is written at once) and every file
    // matching the patterns directly in the persistent data folder; subfolders stay.
    static void ClearSavedRecord();
};
