/*
 * Splits CSV text into rows of values with a small state machine. Parse cuts the input at line
 * breaks, ParseLine turns each line into comma, quote, text and end-of-line events, and On hands
 * each event to the current state, which edits the ParserContext and names the next state. The
 * state objects only decide; the value, row and result being built live in the context, which is
 * local to one Parse call. The state is carried from line to line, which lets a quoted value span
 * several lines.
 */
#include "game/state/CsvParser2.h"

const LineStartState CsvParser::LineStart;
const ValueStartState CsvParser::ValueStart;
const ValueState CsvParser::Value;
const QuotedValueState CsvParser::QuotedValue;
const QuoteState CsvParser::Quote;

using S = ParserStateId;

// ---------------------------------------------------------------------------------------------------------
// ParserContext

void ParserContext::AddValue() {
    // A copy, not a move: the buffer keeps its room for the next value.
    line_.emplace_back(value_);
    value_.clear();
}

void ParserContext::AddLine() {
    const size_t width = line_.size();
    lines_.push_back(std::move(line_));
    // A moved-from vector has no guaranteed content, so it is cleared before reuse; the next row
    // then gets room for as many values as this one had.
    line_.clear();
    line_.reserve(width);
}

// Needed for text that ends inside quotes, where the end of line does not close the row. For a,"b
// the pending value, with the break QuotedValue appended, and its row are added here.
void ParserContext::Finish() {
    if (!value_.empty()) AddValue();
    if (!line_.empty()) AddLine();
}

// ---------------------------------------------------------------------------------------------------------
// States

S LineStartState::AnyChar(std::string_view chars, ParserContext& context) const {
    context.AddChars(chars);
    return S::Value;
}
S LineStartState::Comma(ParserContext& context) const {
    context.AddValue();
    return S::ValueStart;
}
S LineStartState::Quote(ParserContext& /*context*/) const {
    return S::QuotedValue;
}
// A blank line yields a row with no values, unlike a line ending in a comma, which gets a last
// empty value.
S LineStartState::EndOfLine(ParserContext& context) const {
    context.AddLine();
    return S::LineStart;
}

S ValueStartState::AnyChar(std::string_view chars, ParserContext& context) const {
    context.AddChars(chars);
    return S::Value;
}
S ValueStartState::Comma(ParserContext& context) const {
    context.AddValue();
    return S::ValueStart;
}
S ValueStartState::Quote(ParserContext& /*context*/) const {
    return S::QuotedValue;
}
// The comma before promised another value, so "a," gives two: "a" and an empty one.
S ValueStartState::EndOfLine(ParserContext& context) const {
    context.AddValue();
    context.AddLine();
    return S::LineStart;
}

S ValueState::AnyChar(std::string_view chars, ParserContext& context) const {
    context.AddChars(chars);
    return S::Value;
}
S ValueState::Comma(ParserContext& context) const {
    context.AddValue();
    return S::ValueStart;
}
// A quote inside a value that did not start with one is ordinary text: 5"x stays 5"x.
S ValueState::Quote(ParserContext& context) const {
    context.AddChar('"');
    return S::Value;
}
S ValueState::EndOfLine(ParserContext& context) const {
    context.AddValue();
    context.AddLine();
    return S::LineStart;
}

S QuotedValueState::AnyChar(std::string_view chars, ParserContext& context) const {
    context.AddChars(chars);
    return S::QuotedValue;
}
S QuotedValueState::Comma(ParserContext& context) const {
    context.AddChar(',');
    return S::QuotedValue;
}
// This may close the value or be the first half of a doubled quote; the Quote state decides by the
// next event.
S QuotedValueState::Quote(ParserContext& /*context*/) const {
    return S::Quote;
}
// A break inside quotes belongs to the value and is stored as CR LF, whichever break the input
// used.
S QuotedValueState::EndOfLine(ParserContext& context) const {
    context.AddChars("\r\n");
    return S::QuotedValue;
}

// Text straight after a closing quote reopens the quoted value and drops that quote, so commas are
// literal again: "a"b,c" becomes the single value ab,c.
S QuoteState::AnyChar(std::string_view chars, ParserContext& context) const {
    context.AddChars(chars);
    return S::QuotedValue;
}
S QuoteState::Comma(ParserContext& context) const {
    context.AddValue();
    return S::ValueStart;
}
// Two quotes in a row stand for one: "a""b" becomes a"b.
S QuoteState::Quote(ParserContext& context) const {
    context.AddChar('"');
    return S::QuotedValue;
}
S QuoteState::EndOfLine(ParserContext& context) const {
    context.AddValue();
    context.AddLine();
    return S::LineStart;
}

// ---------------------------------------------------------------------------------------------------------
// CsvParser

template <class Event>
S CsvParser::On(S id, Event&& event) {
    // Passes the concrete state object to the generic lambda, so each case calls that type's own
    // method. An id outside the list is returned unchanged.
    switch (id) {
        case S::LineStart:
            return event(LineStart);
        case S::ValueStart:
            return event(ValueStart);
        case S::Value:
            return event(Value);
        case S::QuotedValue:
            return event(QuotedValue);
        case S::Quote:
            return event(Quote);
    }
    return id;
}

S CsvParser::ParseLine(std::string_view line, S state, ParserContext& context) {
    size_t i = 0;
    while (i < line.size()) {
        const char ch = line[i];
        if (ch == ',') {
            state = On(state, [&](const auto& s) { return s.Comma(context); });
            ++i;
        } else if (ch == '"') {
            state = On(state, [&](const auto& s) { return s.Quote(context); });
            ++i;
        } else {
            // Plain characters go over as one run. The result equals sending them singly, because
            // after the first one AnyChar keeps the state it led to.
            size_t end = i + 1;
            while (end < line.size() && line[end] != ',' && line[end] != '"') ++end;
            const std::string_view chars = line.substr(i, end - i);
            state = On(state, [&](const auto& s) { return s.AnyChar(chars, context); });
            i = end;
        }
    }
    // Sent for the last line too, even without a break after it, so an unquoted final row is
    // completed here.
    return On(state, [&](const auto& s) { return s.EndOfLine(context); });
}

CsvRows CsvParser::Parse(std::string_view input) const {
    ParserContext context;
    S state = S::LineStart;
    size_t pos = 0;
    // Lines end at LF, CR or CR LF, and a text ending in a break has no extra empty line after it.
    while (pos < input.size()) {
        size_t end = pos;
        while (end < input.size() && input[end] != '\n' && input[end] != '\r') ++end;
        state = ParseLine(input.substr(pos, end - pos), state, context);
        // Steps over the LF of a CR LF pair, which would otherwise count as an extra blank line.
        if (end < input.size() && input[end] == '\r' && end + 1 < input.size() && input[end + 1] == '\n')
            ++end;
        pos = end + 1;
    }
    context.Finish();
    return context.GetAllLines();
}

CsvRows CsvParser2::Parse(std::string_view input) {
    // One shared parser is enough, since Parse is const and keeps its working data in a local
    // context.
    static const CsvParser parser;
    return parser.Parse(input);
}
