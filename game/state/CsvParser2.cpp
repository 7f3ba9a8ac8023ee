#include "game/state/CsvParser2.h"

#include <cstring>

namespace {

// The end of a run of characters that are plain in the given state: a plain value ends at a comma, a quoted
// one at a quote.
size_t RunEnd(std::string_view line, size_t from, char stop) {
    const void* hit = std::memchr(line.data() + from, stop, line.size() - from);
    return hit ? static_cast<size_t>(static_cast<const char*>(hit) - line.data()) : line.size();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// ParserContext

void ParserContext::AddValue() {
    // A copy, so the buffer keeps its room for the next quoted value.
    line_.emplace_back(value_);
    value_.clear();
}

void ParserContext::AddValue(std::string_view text) { line_.emplace_back(text); }

void ParserContext::AddLine() {
    const size_t width = line_.size();
    lines_.push_back(std::move(line_));
    line_.clear();
    line_.reserve(width);
}

void ParserContext::Finish() {
    if (!value_.empty()) AddValue();
    if (!line_.empty()) AddLine();
}

// ---------------------------------------------------------------------------------------------------------
// CsvParser

ParserState CsvParser::ParseLine(std::string_view line, ParserState state, ParserContext& context) {
    size_t i = 0;
    while (i < line.size()) {
        const char ch = line[i];
        switch (state) {
            case ParserState::LineStart:
            case ParserState::ValueStart:
                if (ch == ',') {
                    context.AddValue(std::string_view());
                    state = ParserState::ValueStart;
                    ++i;
                } else if (ch == '"') {
                    state = ParserState::QuotedValue;
                    ++i;
                } else {
                    // A plain value: everything up to the next comma, quotes included.
                    const size_t end = RunEnd(line, i, ',');
                    context.AddChars(line.substr(i, end - i));
                    state = ParserState::Value;
                    i = end;
                }
                break;
            case ParserState::Value:
                // Only a comma ends it; its characters were taken in one run.
                context.AddValue();
                state = ParserState::ValueStart;
                ++i;
                break;
            case ParserState::QuotedValue:
                if (ch == '"') {
                    state = ParserState::Quote;
                    ++i;
                } else {
                    const size_t end = RunEnd(line, i, '"');
                    context.AddChars(line.substr(i, end - i));
                    i = end;
                }
                break;
            case ParserState::Quote:
                if (ch == ',') {
                    context.AddValue();
                    state = ParserState::ValueStart;
                } else {
                    // "" is one quote; any other character goes on with the quoted value.
                    context.AddChar(ch);
                    state = ParserState::QuotedValue;
                }
                ++i;
                break;
        }
    }
    return EndOfLine(state, context);
}

ParserState CsvParser::EndOfLine(ParserState state, ParserContext& context) {
    switch (state) {
        case ParserState::LineStart:
            context.AddLine();
            return ParserState::LineStart;
        case ParserState::QuotedValue:
            context.AddChars("\r\n");
            return ParserState::QuotedValue;
        case ParserState::ValueStart:
        case ParserState::Value:
        case ParserState::Quote:
            context.AddValue();
            context.AddLine();
            return ParserState::LineStart;
    }
    return state;
}

CsvRows CsvParser::Parse(std::string_view input) const {
    ParserContext context;
    ParserState state = ParserState::LineStart;
    size_t pos = 0;
    // Lines end at LF, CR or CR LF, and a text ending in a break has no extra empty line after it.
    while (pos < input.size()) {
        size_t end = pos;
        while (end < input.size() && input[end] != '\n' && input[end] != '\r') ++end;
        state = ParseLine(input.substr(pos, end - pos), state, context);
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
