#pragma once
// Reads the bytes of a text resource line by line: the "key = text" lines of a language file, or CSV
// records that may run over several lines inside quotes.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/state/GameBetterList.h"

class GameByteReader {
public:
    explicit GameByteReader(std::optional<std::string> bytes) : mBuffer(std::move(bytes)) {}
    // The bytes of the text resource at `path`; no resource gives a reader that cannot read.
    static GameByteReader Open(const std::string& path);

    bool canRead() const { return mBuffer && mOffset < mBuffer->size(); }

    std::optional<std::string> ReadLine() { return ReadLine(true); }
    // The next line without its terminator; with skipEmptyLines, bytes below 32 before it are passed over.
    std::optional<std::string> ReadLine(bool skipEmptyLines);

    // Reads the remaining lines as "key = text"; comments and lines without both sides are skipped.
    std::unordered_map<std::string, std::string> ReadDictionary();

    // The cells of the next CSV record, or null at the end. The list is shared and refilled by the next call.
    GameBetterList<std::string>* ReadCSV();

private:
    std::optional<std::string> mBuffer;
    size_t mOffset = 0;
    static GameBetterList<std::string> mTemp;
};

// Every two-character "\n" becomes a line break.
std::string GameUnescapeLineBreaks(std::string_view text);
