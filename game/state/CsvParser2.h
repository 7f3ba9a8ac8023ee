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
// ParserContext: what one parse has collected so far. The value being read keeps one buffer for the whole
// parse; each finished cell is copied out of it.

class ParserContext {
public:
    void AddChar(char ch) { value_.push_back(ch); }
    void AddChars(std::string_view chars) { value_.append(chars); }
    void AddValue();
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
// The five states, one shared instance each; every event returns the next state. Other characters come
// as a run of them (up to the next comma, quote or line end), so the machine steps once per run, not
// once per character, and the state is picked by a switch rather than a virtual call.

enum class ParserStateId { LineStart, ValueStart, Value, QuotedValue, Quote };

class LineStartState {
public:
    ParserStateId AnyChar(std::string_view chars, ParserContext& context) const;
    ParserStateId Comma(ParserContext& context) const;
    ParserStateId Quote(ParserContext& context) const;
    ParserStateId EndOfLine(ParserContext& context) const;
};

class ValueStartState {
public:
    ParserStateId AnyChar(std::string_view chars, ParserContext& context) const;
    ParserStateId Comma(ParserContext& context) const;
    ParserStateId Quote(ParserContext& context) const;
    ParserStateId EndOfLine(ParserContext& context) const;
};

class ValueState {
public:
    ParserStateId AnyChar(std::string_view chars, ParserContext& context) const;
    ParserStateId Comma(ParserContext& context) const;
    ParserStateId Quote(ParserContext& context) const;
    ParserStateId EndOfLine(ParserContext& context) const;
};

class QuotedValueState {
public:
    ParserStateId AnyChar(std::string_view chars, ParserContext& context) const;
    ParserStateId Comma(ParserContext& context) const;
    ParserStateId Quote(ParserContext& context) const;
    ParserStateId EndOfLine(ParserContext& context) const;
};

class QuoteState {
public:
    ParserStateId AnyChar(std::string_view chars, ParserContext& context) const;
    ParserStateId Comma(ParserContext& context) const;
    ParserStateId Quote(ParserContext& context) const;
    ParserStateId EndOfLine(ParserContext& context) const;
};

// ---------------------------------------------------------------------------------------------------------
// CsvParser runs the machine; CsvParser2 is the entry the sheet reader calls.

class CsvParser {
public:
    static const LineStartState LineStart;
    static const ValueStartState ValueStart;
    static const ValueState Value;
    static const QuotedValueState QuotedValue;
    static const QuoteState Quote;

    CsvRows Parse(std::string_view input) const;

private:
    // Calls `event` on the shared instance of state `id`.
    template <class Event>
    static ParserStateId On(ParserStateId id, Event&& event);
    // One line without its break; returns the state after its end of line.
    static ParserStateId ParseLine(std::string_view line, ParserStateId state, ParserContext& context);
};

class CsvParser2 {
public:
    static CsvRows Parse(std::string_view input);
};
