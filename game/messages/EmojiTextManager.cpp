/*
 * Turns texts with emoji into texts with wide blanks and has EmojiEffect lay atlas pictures over
 * them. ReadEmojiXml joins each XML entry into a record, and ParseEmojiInfo stores it in three
 * maps keyed by emoji or by tag. Scan walks a text in 16-bit units, looks up slices in emojiRects
 * and leaves the replacement to a callback, which ReplaceEmoji and ConvertInputFieldText supply.
 * The coroutines set the text, wait for the end of the frame and then place the pictures. The maps
 * must be filled before a text is set, since an unknown emoji stays in it as plain characters.
 */
#include "game/messages/EmojiTextManager.h"


#include <pugixml.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/messages/EmojiEffect.h"

namespace {

// Filled by Awake or by the search in Instance, emptied by OnDestroy or by the static reset below.
engine::Ref<EmojiTextManager> g_instance;

// The initializer runs for its side effect, registering the reset hook; the bool itself is not
// read.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { g_instance.Reset(); });
    return true;
}();

// The order is the record layout ParseEmojiInfo splits again: code points at 0, the rectangle at 1
// to 4, the tag at 5.
constexpr const char* kEntryFields[] = {"emojiFileNames", "rectX", "rectY", "rectWidth", "rectHeight", "textTag"};
// One 16-bit unit, and the same character as emSpace in the header, which the icon path inserts.
constexpr char16_t kEmSpace = 0x2001;
constexpr char16_t kReplacement = 0xFFFD;

// ---- UTF-8 and 16-bit text units ------------------------------------------------------------------------

void AppendUtf8(std::string& out, char32_t cp) {
    // U+1F600 becomes F0 9F 98 80. The value is not validated here: ToUtf8 replaces lone
    // surrogates and GetConvertedString rejects bad code points before calling.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Strict decoding: each malformed sequence (a stray continuation, a cut sequence, an overlong form, an
// encoded surrogate, a value past U+10FFFF) becomes one U+FFFD and the rest of the text stays.
std::u16string ToUnits(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = byte(i);
        int len = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
        // Bytes 80 to C1 and F5 to FF match no branch and keep len at 0. ED has to be tested
        // before the E1 to EF range, which contains it, or it would lose its tighter upper bound
        // and let encoded surrogates through.
        if (c < 0x80) len = 1;
        else if (c >= 0xC2 && c <= 0xDF) len = 2;
        else if (c == 0xE0) len = 3, lo = 0xA0;
        else if (c == 0xED) len = 3, hi = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF) len = 3;
        else if (c == 0xF0) len = 4, lo = 0x90;
        else if (c == 0xF4) len = 4, hi = 0x8F;
        else if (c >= 0xF1 && c <= 0xF3) len = 4;
        if (len == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // Strips the length marker from the lead byte: the mask is 1F for two bytes, 0F for three
        // and 07 for four.
        char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        size_t k = 1;
        for (; k < static_cast<size_t>(len); ++k) {
            if (i + k >= s.size()) break;
            const unsigned char b = byte(i + k);
            if (k == 1 ? (b < lo || b > hi) : (b & 0xC0) != 0x80) break;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (k < static_cast<size_t>(len)) {
            // The valid start of a sequence counts as one malformed unit; decoding goes on after it.
            out += kReplacement;
            // k is at least 1, so the loop always advances, and the byte that broke the sequence
            // is read again as a new start. E2 82 41 gives one U+FFFD, then "A".
            i += k;
            continue;
        }
        i += k;
        if (cp >= 0x10000) {
            // U+1F600 leaves F600 after the subtraction, which splits into D83D and DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

bool IsHigh(char16_t u) { return u >= 0xD800 && u < 0xDC00; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u < 0xE000; }

// A lone surrogate half shows as U+FFFD.
std::string ToUtf8(std::u16string_view units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (IsHigh(u) && i + 1 < units.size() && IsLow(units[i + 1])) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (IsHigh(u) || IsLow(u)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

// A table key for some units: none when they cut a surrogate pair, which no emoji does.
std::string KeyOf(std::u16string_view units) {
    // Testing the two ends is enough: ToUnits emits surrogates in pairs, so a slice can cut one
    // only at its borders. The empty result means "no key" to Scan.
    if (units.empty() || IsLow(units.front()) || IsHigh(units.back())) return {};
    return ToUtf8(units);
}

// Returns one part more than there are separators, keeping empty ones: "a||b" gives "a", "" and
// "b", and an empty string gives one empty part. The field counts checked by the parsers rely on
// this.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + 1) parts.push_back(s.substr(start, at - start));
    parts.push_back(s.substr(start));
    return parts;
}

// Reads fields 1 to 4 without a size check, so callers must have confirmed six fields first. On
// failure `r` may be partly filled, and both callers then drop it.
bool ParseRect(const std::vector<std::string>& f, engine::Rect& r) {
    return engine::TryParseFloat(f[1], r.x) && engine::TryParseFloat(f[2], r.y) &&
           engine::TryParseFloat(f[3], r.width) && engine::TryParseFloat(f[4], r.height);
}

// The matches of `regexTag` ("{emoji:", decimal digits, "}"), as (index, length), in order. A plain scan:
// the standard regex engine adds nothing here and does not build cleanly under the sanitizers.
std::vector<std::pair<size_t, size_t>> FindTags(const std::string& input) {
    static constexpr std::string_view kOpen = "{emoji:";
    std::vector<std::pair<size_t, size_t>> found;
    for (size_t at = input.find(kOpen); at != std::string::npos; at = input.find(kOpen, at + 1)) {
        // In "a{emoji:12}b" the tag opens at 1, the digits end at 10, and the match is (1, 10).
        // Offsets and lengths are in bytes. A tag with no digits also matches, as in `regexTag`.
        size_t end = at + kOpen.size();
        while (end < input.size() && input[end] >= '0' && input[end] <= '9') ++end;
        if (end < input.size() && input[end] == '}') {
            found.emplace_back(at, end + 1 - at);
            // Continues the search behind the closing brace; after a failed match it continues one
            // byte past the opening one.
            at = end;
        }
    }
    return found;
}

EmojiEffect* EffectOf(engine::Text* text) {
    // Reuses the text's effect when there is one, so repeated calls share one vertex list and one
    // pool of pictures.
    auto* effect = text->GetComponent<EmojiEffect>();
    return effect ? effect : text->gameObject()->AddComponent<EmojiEffect>();
}

}  // namespace

EmojiTextManager* EmojiTextManager::Instance() {
    // The search covers a call made before a manager's Awake has registered it. Managers on
    // inactive objects are passed over, and when none is left the result is null with an error
    // logged, so callers need to check it.
    if (!g_instance) {
        for (auto* manager : engine::FindObjectsOfType<EmojiTextManager>()) {
            if (!manager->gameObject()->activeInHierarchy()) continue;
            g_instance.Reset(manager);
            break;
        }
    }
    if (!g_instance) engine::LogError(NotInSceneLog);
    return g_instance.Get();
}

void EmojiTextManager::Awake() {
    // The first manager to register keeps the slot; a later one does not displace it.
    if (!g_instance) g_instance.Reset(this);
}

void EmojiTextManager::OnDestroy() {
    // Destroying a second manager must not unregister the one in use.
    if (g_instance.Identity() == this) g_instance.Reset();
}

// ---------------------------------------------------------------------------------------------------------
// The table

void EmojiTextManager::ReadEmojiXml(const std::string& pXml) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(pXml.data(), pXml.size());
    // A document that fails to parse leaves the maps as they were. One without a "root" element
    // registers nothing and logs nothing, as pugixml then yields an empty child range.
    if (!parsed) {
        engine::LogError(std::string("EmojiTextManager -> ReadEmojiXml: 表情描述无法解析 ") + parsed.description());
        return;
    }
    for (pugi::xml_node entry : doc.child("root").children()) {
        if (entry.type() != pugi::node_element) continue;
        std::string record;
        for (const char* field : kEntryFields) {
            // The separator depends on the field, not just on the record being non-empty: with an
            // empty first field the record must still start with "|", or the other fields would
            // shift by one. A missing element reads as an empty string, so the record keeps six
            // fields.
            if (!record.empty() || field != kEntryFields[0]) record += '|';
            record += entry.child(field).text().get();
        }
        ParseEmojiInfo(record);
    }
}

bool EmojiTextManager::ParseEmojiInfo(const std::string& inputString) {
    const std::vector<std::string> f = Split(inputString, '|');
    engine::Rect rect;
    // An empty emoji stands for both a wrong field count and bad code points. Because it is tested
    // first, ParseRect is not reached with fewer than six fields.
    const std::string emoji = f.size() == 6 ? GetConvertedString(f[0]) : std::string();
    if (emoji.empty() || !ParseRect(f, rect)) {
        engine::LogError("EmojiTextManager -> ParseEmojiInfo: 表情条目有误，跳过 " + inputString);
        return false;
    }
    // Registering an emoji again overwrites its rectangle, so reading the same XML repeatedly does
    // not grow the maps.
    emojiRects[emoji] = rect;
    // Despite its name, this map is keyed by the tag and yields the emoji; emojiTagToChars below
    // goes from the emoji to the tag.
    emojiCharToTags[f[5]] = emoji;
    emojiTagToChars[emoji] = f[5];
    return true;
}

std::string EmojiTextManager::GetConvertedString(const std::string& inputString) {
    // "1f1e8-1f1f3" becomes the two code points one after the other, eight UTF-8 bytes or four
    // 16-bit units. One bad part empties the whole result, so no half-converted key reaches the
    // table.
    std::string out;
    for (const std::string& part : Split(inputString, '-')) {
        // Checking the digits and the length beforehand keeps std::stoul from throwing, and also
        // rules out the signs, spaces and "0x" prefixes it would accept.
        if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return {};
        const auto cp = static_cast<char32_t>(std::stoul(part, nullptr, 16));
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return {};
        AppendUtf8(out, cp);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------------
// Writing texts

template <class Take>
std::string EmojiTextManager::Scan(const std::string& input, Take take) const {
    const std::u16string units = ToUnits(input);
    std::u16string out;
    out.reserve(units.size());
    int chars = 0;
    for (size_t i = 0; i < units.size();) {
        size_t taken = 0;
        std::string key;
        // Longest first, so that a four-unit sequence is not taken apart when its first pair is an
        // emoji of its own. Only keys of these three lengths can match.
        for (size_t len : {size_t{4}, size_t{2}, size_t{1}}) {
            if (i + len > units.size()) continue;
            key = KeyOf(std::u16string_view(units).substr(i, len));
            if (!key.empty() && emojiRects.count(key)) {
                taken = len;
                break;
            }
        }
        if (taken == 0) {
            // A surrogate pair counts as one character, through its high half, so `chars` follows
            // the characters of the output and not its units.
            if (!IsLow(units[i])) ++chars;
            out += units[i++];
            continue;
        }
        // The callback appends its replacement and must raise `chars` by the characters it added,
        // otherwise the positions of later emoji shift. The input advances by the matched length,
        // whatever the replacement's length.
        take(out, chars, key);
        i += taken;
    }
    return ToUtf8(out);
}

std::string EmojiTextManager::ReplaceEmoji(const std::string& inputString, std::vector<EmojiItem>& items) const {
    items.clear();
    return Scan(inputString, [&](std::u16string& out, int& chars, const std::string& key) {
        out += kEmSpace;
        // Raised before the item is stored, since positions count from 1: in "Hi" followed by an
        // emoji the blank is character 3, which EmojiEffect anchors at vertex 14. The lookup below
        // cannot fail, as Scan passes on only keys it found in emojiRects.
        ++chars;
        items.emplace_back(chars, emojiRects.at(key));
    });
}

std::string EmojiTextManager::ConvertInputFieldText(const std::string& inputString) const {
    return Scan(inputString, [&](std::u16string& out, int& chars, const std::string& key) {
        const auto tag = emojiTagToChars.find(key);
        // An emoji without a tag stays as typed.
        const std::u16string text = ToUnits(tag == emojiTagToChars.end() ? key : tag->second);
        out += text;
        for (char16_t u : text)
            if (!IsLow(u)) ++chars;
    });
}

void EmojiTextManager::SetUITextThatHasEmoji(engine::Text* textToEdit, const std::string& inputString,
                                             std::shared_ptr<engine::Texture2D> atlas) {
    engine::StartRoutine(this, mSetUITextThatHasEmojiByAtlas(textToEdit, inputString, std::move(atlas)));
}

engine::Routine EmojiTextManager::mSetUITextThatHasEmojiByAtlas(engine::Text* textToEdit, std::string inputString,
                                                                std::shared_ptr<engine::Texture2D> emojiAtlas) {
    // The string and the atlas are parameters by value, so the coroutine frame owns them across
    // the wait. The text is a raw pointer and is not touched after it.
    if (!textToEdit) co_return;
    engine::Ref<EmojiEffect> effect(EffectOf(textToEdit));
    std::vector<EmojiItem> items;
    effect->sourceText = inputString;
    textToEdit->SetText(ReplaceEmoji(inputString, items));
    // The end of the frame comes after the text's mesh was rebuilt, from whichever phase the text was set.
    co_await engine::EndOfFrame();
    // The effect may have been destroyed during the wait, which is why it is held in a Ref and
    // tested again.
    if (effect) effect->SetEmojiByEmojiRawImage(emojiAtlas, items);
}

void EmojiTextManager::SetChatTextEmoji(engine::Text* textToEdit, const std::string& inputString,
                                        const std::string& idStr, std::shared_ptr<engine::Texture2D> atlas) {
    std::string text = inputString;
    for (const std::string& id : Split(idStr, '|')) {
        // An empty id ends the list, so "1|2|" handles 1 and 2 and stops at the trailing
        // separator. An id without a table entry is skipped and its markup stays in the text.
        if (id.empty()) break;
        const std::string tag = "{emoji:" + id + "}";
        const auto emoji = emojiCharToTags.find(tag);
        if (emoji == emojiCharToTags.end()) continue;
        // The search resumes behind the inserted emoji, so replaced text is not scanned again. The
        // real emoji put in here become blanks and pictures on the usual path below.
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + emoji->second.size()))
            text.replace(at, tag.size(), emoji->second);
    }
    SetUITextThatHasEmoji(textToEdit, text, std::move(atlas));
}

void EmojiTextManager::ParseNormalIcon(const std::string& inputString) {
    const std::vector<std::string> f = Split(inputString, '|');
    engine::Rect rect;
    int type = 0;
    // The record is tag, x, y, width, height and type. The size test has to come first, because
    // the other tests index into the fields.
    if (f.size() != 6 || !ParseRect(f, rect) || !engine::TryParseInt(f[5], type) || type < 0) {
        engine::LogError("EmojiTextManager -> ParseNormalIcon: 图标条目有误，跳过 " + inputString);
        return;
    }
    // The type is the index into the vector: type 2 on an empty vector creates three maps, with 0
    // and 1 left empty. The icon routine treats such an empty map like a missing one.
    if (normalIcon.size() <= static_cast<size_t>(type)) normalIcon.resize(static_cast<size_t>(type) + 1);
    normalIcon[static_cast<size_t>(type)][f[0]] = rect;
}

void EmojiTextManager::SetUITextThatHasIconByAtlas(engine::Text* textToEdit, const std::string& inputString,
                                                   std::shared_ptr<engine::Texture2D> atlas, int atlasType) {
    engine::StartRoutine(this, mSetUITextThatHasIconByAtlas(textToEdit, inputString, std::move(atlas), atlasType));
}

// Without a map for the type there is nothing to place: the text stays as it was.
engine::Routine EmojiTextManager::mSetUITextThatHasIconByAtlas(engine::Text* textToEdit, std::string inputString,
                                                               std::shared_ptr<engine::Texture2D> atlas,
                                                               int normalAtlasType) {
    // The sign is tested before the cast, as a negative type would become a huge index.
    const bool known = normalAtlasType >= 0 && static_cast<size_t>(normalAtlasType) < normalIcon.size() &&
                       !normalIcon[static_cast<size_t>(normalAtlasType)].empty();
    if (!known) {
        engine::LogError("没有填充Type为：" + std::to_string(normalAtlasType) + "的Map");
        co_await engine::NextFrame();
        co_return;
    }
    if (!textToEdit) co_return;
    // This reference is used only before the wait, so a ParseNormalIcon call that resizes
    // normalIcon meanwhile cannot leave it dangling in use.
    const auto& map = normalIcon[static_cast<size_t>(normalAtlasType)];
    engine::Ref<EmojiEffect> effect(EffectOf(textToEdit));
    std::vector<EmojiItem> items;
    std::string shown;
    size_t from = 0;
    int removed = 0;
    int count = 0;
    for (const auto& [at, length] : FindTags(inputString)) {
        // A tag the map lacks still gets a blank and an item, with a default rectangle, so blanks
        // and items stay paired.
        const auto found = map.find(inputString.substr(at, length));
        items.emplace_back(static_cast<int>(at) - removed + count, found == map.end() ? engine::Rect{} : found->second);
        shown += inputString.substr(from, at - from) + emSpace;
        from = at + length;
        removed += static_cast<int>(length);
        ++count;
    }
    // Adds what follows the last tag, or the whole input when there was none: "a{emoji:12}b" ends
    // up as "a", a blank and "b".
    shown += inputString.substr(from);
    textToEdit->SetText(shown);
    co_await engine::EndOfFrame();
    if (effect) effect->SetEmojiByEmojiRawImage(atlas, items);
}
