/*
 * Feeds emoji and icon records from XML to EmojiTextManager and shows a line that uses them. Each
 * element under root becomes one string joined with bars, so the order of the field names is the
 * record format. Start reads the list before it sets the text, so the emoji is known by then.
 */
#include "game/devtools/TestShow.h"

#include <initializer_list>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/messages/EmojiTextManager.h"

namespace {

// The inner texts of the named elements of `entry`, joined with "|".
std::string Joined(const pugi::xml_node& entry, std::initializer_list<const char*> fields) {
    std::string record;
    for (const char* field : fields) {
        // Compares addresses and not text, so a list must not repeat its first name.
        if (field != *fields.begin()) record += '|';
        // A missing element gives an empty text, so the number of bars stays the same: a||2.
        record += entry.child(field).text().get();
    }
    return record;
}

// The element children of "root", or none (logged) when the text is not XML.
bool Parse(pugi::xml_document& doc, const std::string& text, const char* what) {
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) engine::LogError(std::string("TestShow -> ") + what + ": " + parsed.description());
    return static_cast<bool>(parsed);
}

}  // namespace

void TestShow::Start() {
    ReadEmojiXml();
    EmojiTextManager* manager = EmojiTextManager::Instance();
    if (manager && inputEmoji) manager->SetUITextThatHasEmoji(inputEmoji.Get(), ShownLine, emojiAtlas);
}

void TestShow::ReadEmojiXml() {
    EmojiTextManager* manager = EmojiTextManager::Instance();
    pugi::xml_document doc;
    if (!manager || !EmojiXmlText || !Parse(doc, EmojiXmlText->text, "ReadEmojiXml")) return;
    for (pugi::xml_node entry : doc.child("root").children()) {
        // Child nodes can also be plain text, which has no fields to join.
        if (entry.type() != pugi::node_element) continue;
        manager->ParseEmojiInfo(
            Joined(entry, {"emojiFileNames", "rectX", "rectY", "rectWidth", "rectHeight", "textTag"}));
    }
}

void TestShow::ReadIconXml() {
    EmojiTextManager* manager = EmojiTextManager::Instance();
    const auto text = engine::Resources::LoadText(IconXmlPath);
    pugi::xml_document doc;
    if (!text) engine::LogError(std::string("TestShow -> ReadIconXml: 找不到 ") + IconXmlPath);
    if (!manager || !text || !Parse(doc, *text, "ReadIconXml")) return;
    for (pugi::xml_node entry : doc.child("root").children()) {
        if (entry.type() != pugi::node_element) continue;
        // Here textTag leads instead of ending the record, and a fixed sixth field follows:
        // tag|1|2|30|40|0.
        manager->ParseNormalIcon(Joined(entry, {"textTag", "rectX", "rectY", "rectWidth", "rectHeight"}) +
                                 "|0");
    }
}
