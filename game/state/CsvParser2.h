#pragma once
// The CSV dialect of the configuration sheets: a small state machine fed one line at a time.
// A quote opens a quoted value only at the start of a cell; inside it "" is one quote and a line break
// becomes CR LF; nothing is trimmed; an empty line is a row with no cells.

#include <string>
#include <string_view>
#include <vector>

using CsvRow = std::vector<std::string>;
using CsvRows = std::vector<CsvRow>;

// ---------------------------------------------------------------------------------------------------------
// ParserContext: what one parse has collected so far. A quoted value is gathered in one buffer kept for the
// whole parse; a plain value is taken from the text in one piece.

class ParserContext {
public:
    void AddChar(char ch) { value_.push_back(ch); }
    void AddChars(std::string_view text) { value_.append(text); }
    void AddValue();
    void AddValue(std::string_view text);
    void AddLine();
    // Ends a cell and a row left open by text that stopped inside a quoted value.
    void Finish();
    CsvRows GetAllLines() { return std::move(lines_); }

private:
    std::string value_;
    CsvRow line_;
    CsvRows lines_;
};

// ---------------------------------------------------------------------------------------------------------
// The five states. Each event moves to the next state; plain characters are taken a run at a time.

enum class ParserState { LineStart, ValueStart, Value, QuotedValue, Quote };

// ---------------------------------------------------------------------------------------------------------
// CsvParser runs the machine; CsvParser2 is the entry the sheet reader calls.

class CsvParser {
public:
    CsvRows Parse(std::string_view input) const;

private:
    // One line without its break; returns the state after the line's end.
    static ParserState ParseLine(std::string_view line, ParserState state, ParserContext& context);
    static ParserState EndOfLine(ParserState state, ParserContext& context);
};

class CsvParser2 {
public:
    static CsvRows Parse(std::string_view input);
};
