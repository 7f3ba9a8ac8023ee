#include "game/state/CsvParser2.h"

const LineStartState CsvParser::LineStart;
const ValueStartState CsvParser::ValueStart;
const ValueState CsvParser::Value;
const QuotedValueState CsvParser::QuotedValue;
const QuoteState CsvParser::Quote;

// ---------------------------------------------------------------------------------------------------------
// ParserContext

void ParserContext::AddValue() {
    line_.push_back(std::move(value_));
    value_.clear();
}

void ParserContext::AddLine() {
    lines_.push_back(std::move(line_));
    line_.clear();
}

void ParserContext::Finish() {
    if (!value_.empty()) AddValue();
    if (!line_.empty()) AddLine();
}

// ---------------------------------------------------------------------------------------------------------
// States

const ParserState* LineStartState::AnyChar(char ch, ParserContext& context) const {
    context.AddChar(ch);
    return &CsvParser::Value;
}
const ParserState* LineStartState::Comma(ParserContext& context) const {
    context.AddValue();
    return &CsvParser::ValueStart;
}
const ParserState* LineStartState::Quote(ParserContext& /*context*/) const {
    return &CsvParser::QuotedValue;
}
const ParserState* LineStartState::EndOfLine(ParserContext& context) const {
    context.AddLine();
    return &CsvParser::LineStart;
}

const ParserState* ValueStartState::AnyChar(char ch, ParserContext& context) const {
    context.AddChar(ch);
    return &CsvParser::Value;
}
const ParserState* ValueStartState::Comma(ParserContext& context) const {
    context.AddValue();
    return &CsvParser::ValueStart;
}
const ParserState* ValueStartState::Quote(ParserContext& /*context*/) const {
    return &CsvParser::QuotedValue;
}
const ParserState* ValueStartState::EndOfLine(ParserContext& context) const {
    context.AddValue();
    context.AddLine();
    return &CsvParser::LineStart;
}

const ParserState* ValueState::AnyChar(char ch, ParserContext& context) const {
    context.AddChar(ch);
    return &CsvParser::Value;
}
const ParserState* ValueState::Comma(ParserContext& context) const {
    context.AddValue();
    return &CsvParser::ValueStart;
}
const ParserState* ValueState::Quote(ParserContext& context) const {
    context.AddChar('"');
    return &CsvParser::Value;
}
const ParserState* ValueState::EndOfLine(ParserContext& context) const {
    context.AddValue();
    context.AddLine();
    return &CsvParser::LineStart;
}

const ParserState* QuotedValueState::AnyChar(char ch, ParserContext& context) const {
    context.AddChar(ch);
    return &CsvParser::QuotedValue;
}
const ParserState* QuotedValueState::Comma(ParserContext& context) const {
    context.AddChar(',');
    return &CsvParser::QuotedValue;
}
const ParserState* QuotedValueState::Quote(ParserContext& /*context*/) const {
    return &CsvParser::Quote;
}
const ParserState* QuotedValueState::EndOfLine(ParserContext& context) const {
    context.AddChar('\r');
    context.AddChar('\n');
    return &CsvParser::QuotedValue;
}

const ParserState* QuoteState::AnyChar(char ch, ParserContext& context) const {
    context.AddChar(ch);
    return &CsvParser::QuotedValue;
}
const ParserState* QuoteState::Comma(ParserContext& context) const {
    context.AddValue();
    return &CsvParser::ValueStart;
}
const ParserState* QuoteState::Quote(ParserContext& context) const {
    context.AddChar('"');
    return &CsvParser::QuotedValue;
}
const ParserState* QuoteState::EndOfLine(ParserContext& context) const {
    context.AddValue();
    context.AddLine();
    return &CsvParser::LineStart;
}

// ---------------------------------------------------------------------------------------------------------
// CsvParser

CsvRows CsvParser::Parse(std::string_view input) const {
    ParserContext context;
    const ParserState* state = &LineStart;
    size_t pos = 0;
    // Lines end at LF, CR or CR LF, and a text ending in a break has no extra empty line after it.
    while (pos < input.size()) {
        size_t end = pos;
        while (end < input.size() && input[end] != '\n' && input[end] != '\r') ++end;
        for (size_t i = pos; i < end; ++i) {
            const char ch = input[i];
            if (ch == '"') {
                state = state->Quote(context);
            } else if (ch == ',') {
                state = state->Comma(context);
            } else {
                state = state->AnyChar(ch, context);
            }
        }
        state = state->EndOfLine(context);
        if (end < input.size() && input[end] == '\r' && end + 1 < input.size() && input[end + 1] == '\n')
            ++end;
        pos = end + 1;
    }
    context.Finish();
    return context.GetAllLines();
}

CsvRows CsvParser2::Parse(std::string_view input) {
    static const CsvParser parser;
    return parser.Parse(input);
}
