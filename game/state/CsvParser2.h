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
// ParserContext: what one parse has collected so far.

class ParserContext {
public:
    void AddChar(char ch) { value_.push_back(ch); }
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
// The five states, one shared instance each; every event returns the next state.

class ParserState {
public:
    virtual ~ParserState() = default;
    virtual const ParserState* AnyChar(char ch, ParserContext& context) const = 0;
    virtual const ParserState* Comma(ParserContext& context) const = 0;
    virtual const ParserState* Quote(ParserContext& context) const = 0;
    virtual const ParserState* EndOfLine(ParserContext& context) const = 0;
};

class LineStartState final : public ParserState {
public:
    const ParserState* AnyChar(char ch, ParserContext& context) const override;
    const ParserState* Comma(ParserContext& context) const override;
    const ParserState* Quote(ParserContext& context) const override;
    const ParserState* EndOfLine(ParserContext& context) const override;
};

class ValueStartState final : public ParserState {
public:
    const ParserState* AnyChar(char ch, ParserContext& context) const override;
    const ParserState* Comma(ParserContext& context) const override;
    const ParserState* Quote(ParserContext& context) const override;
    const ParserState* EndOfLine(ParserContext& context) const override;
};

class ValueState final : public ParserState {
public:
    const ParserState* AnyChar(char ch, ParserContext& context) const override;
    const ParserState* Comma(ParserContext& context) const override;
    const ParserState* Quote(ParserContext& context) const override;
    const ParserState* EndOfLine(ParserContext& context) const override;
};

class QuotedValueState final : public ParserState {
public:
    const ParserState* AnyChar(char ch, ParserContext& context) const override;
    const ParserState* Comma(ParserContext& context) const override;
    const ParserState* Quote(ParserContext& context) const override;
    const ParserState* EndOfLine(ParserContext& context) const override;
};

class QuoteState final : public ParserState {
public:
    const ParserState* AnyChar(char ch, ParserContext& context) const override;
    const ParserState* Comma(ParserContext& context) const override;
    const ParserState* Quote(ParserContext& context) const override;
    const ParserState* EndOfLine(ParserContext& context) const override;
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
};

class CsvParser2 {
public:
    static CsvRows Parse(std::string_view input);
};
