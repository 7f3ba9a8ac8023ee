/*
 * Walks a text held in memory with a single offset that moves forward through ReadLine.
 * ReadDictionary and ReadCSV are both built on that call, so they continue from wherever the
 * previous read stopped. A reader without a buffer reports the end at once, giving an empty
 * dictionary or a null record. ReadCSV fills one static list shared by all readers, so a caller
 * must copy the cells it wants to keep before any reader parses another record.
 */
#include "game/frame/GameByteReader.h"

#include "engine/core/Resources.h"

GameBetterList<std::string> GameByteReader::mTemp;

namespace {

constexpr char kCR = 13;
constexpr char kLF = 10;

// Blanks around a key or a text, including the byte-order mark that an editor may leave before the
// first key of a file (it would otherwise make that key unreachable).
constexpr std::string_view kBlanks[] = {" ",  "\t",       "\r",           "\n",          "\v",
                                        "\f", "\xC2\xA0", "\xE3\x80\x80", "\xEF\xBB\xBF"};

// Blanks can be several bytes long and come in any mix, so passes repeat until one removes
// nothing. A byte-order mark followed by a space needs this: the space is tested before the mark,
// and goes in the second pass.
std::string_view Trim(std::string_view s) {
    bool changed = true;
    while (changed && !s.empty()) {
        changed = false;
        for (auto blank : kBlanks) {
            if (s.starts_with(blank)) {
                s.remove_prefix(blank.size());
                changed = true;
            }
            if (s.ends_with(blank)) {
                s.remove_suffix(blank.size());
                changed = true;
            }
        }
    }
    return s;
}

std::string CollapseDoubledQuotes(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        out += cell[i];
        // Skips the second quote of a pair: a""b becomes a"b.
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
    }
    return out;
}

}  // namespace

std::string GameUnescapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character, or at the very end, is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

GameByteReader GameByteReader::Open(const std::string& path) {
    return GameByteReader(engine::Resources::LoadText(path));
}

std::optional<std::string> GameByteReader::ReadLine(bool skipEmptyLines) {
    if (!mBuffer) return std::nullopt;
    const std::string& buf = *mBuffer;
    const size_t max = buf.size();
    if (skipEmptyLines) {
        while (mOffset < max && static_cast<unsigned char>(buf[mOffset]) < 32) ++mOffset;
    }
    if (mOffset >= max) {
        mOffset = max;
        return std::nullopt;
    }
    // Stops at either terminator and steps over one byte. After a CR LF pair the LF is still
    // unread; a call that skips empty lines passes over it.
    size_t end = mOffset;
    while (end < max && buf[end] != kCR && buf[end] != kLF) ++end;
    std::string line = buf.substr(mOffset, end - mOffset);
    mOffset = end < max ? end + 1 : max;
    return line;
}

std::unordered_map<std::string, std::string> GameByteReader::ReadDictionary() {
    std::unordered_map<std::string, std::string> dict;
    while (canRead()) {
        auto line = ReadLine();
        if (!line) break;
        if (line->starts_with("//")) continue;
        // The first equals sign divides the line, so "a=b=c" gives key "a" and text "b=c".
        const size_t eq = line->find('=');
        if (eq == std::string::npos) continue;
        std::string_view left = std::string_view(*line).substr(0, eq);
        std::string_view right = std::string_view(*line).substr(eq + 1);
        if (left.empty() || right.empty()) continue;
        // A later line with the same key replaces the earlier text.
        dict[std::string(Trim(left))] = GameUnescapeLineBreaks(Trim(right));
    }
    return dict;
}

GameBetterList<std::string>* GameByteReader::ReadCSV() {
    mTemp.Clear();
    auto first = ReadLine(true);
    if (!first) return nullptr;
    std::string line = GameUnescapeLineBreaks(*first);
    size_t wordStart = 0;
    bool insideQuotes = false;
    size_t i = 0;
    // Each round scans what has been added to the line; i is kept across rounds, so earlier text
    // is not parsed twice. The record a,"b,c",d gives three cells: a, then b,c because the comma
    // inside quotes does not split, then d.
    for (;;) {
        for (; i < line.size(); ++i) {
            const char ch = line[i];
            if (ch == ',') {
                if (!insideQuotes) {
                    mTemp.Add(line.substr(wordStart, i - wordStart));
                    wordStart = i + 1;
                }
            } else if (ch == '"') {
                if (!insideQuotes) {
                    insideQuotes = true;
                    wordStart = i + 1;
                    continue;
                }
                if (i + 1 >= line.size()) {
                    mTemp.Add(CollapseDoubledQuotes(std::string_view(line).substr(wordStart, i - wordStart)));
                    return &mTemp;
                }
                // A doubled quote is a literal one and does not close the cell;
                // CollapseDoubledQuotes reduces it when the cell is stored.
                if (line[i + 1] == '"') {
                    ++i;
                    continue;
                }
                mTemp.Add(CollapseDoubledQuotes(std::string_view(line).substr(wordStart, i - wordStart)));
                insideQuotes = false;
                if (line[i + 1] == ',') {
                    ++i;
                    wordStart = i + 1;
                }
            }
        }
        if (!insideQuotes) break;
        // The quotes are still open, so the record continues on the next line. Empty lines are
        // kept here because they belong to the cell.
        auto next = ReadLine(false);
        if (!next) {
            // The file ended inside a quoted cell: keep what it holds.
            mTemp.Add(CollapseDoubledQuotes(std::string_view(line).substr(wordStart)));
            return &mTemp;
        }
        line += '\n';
        line += GameUnescapeLineBreaks(*next);
    }
    // The last unquoted cell has no comma after it and is added here.
    if (wordStart < line.size()) mTemp.Add(line.substr(wordStart));
    return &mTemp;
}
