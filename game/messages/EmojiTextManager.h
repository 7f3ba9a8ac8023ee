#pragma once
// The emoji text service: replaces every known emoji of a text by a wide blank (U+2001) and lays a
// picture cut from the emoji atlas over it. The atlas cells come from an XML description the phone
// reads each time it opens. Texts are UTF-8; the scan counts 16-bit text units, as the cells' lengths
// (one, two or four units) are given in them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Device.h"
#include "engine/core/Routine.h"
#include "game/messages/EmojiItem.h"

namespace engine {
class Text;
class Texture2D;
}  // namespace engine

class EmojiTextManager : public engine::Component {
public:
    static constexpr const char* ObjectName = "EmojiTextManager";
    static constexpr const char* NotInSceneLog = "脚本并不在场景中激活！";
    static constexpr const char* emSpace = "\u2001";
    // The markup of an emoji: "{emoji:" with a decimal id and "}" (the id is group 1; matched by a plain
    // scan in the .cpp).
    static constexpr const char* regexTag = R"(\{emoji:(\d*)\})";

    std::map<std::string, engine::Rect> emojiRects;
    std::map<std::string, std::string> emojiCharToTags;
    std::map<std::string, std::string> emojiTagToChars;
    std::vector<std::map<std::string, engine::Rect>> normalIcon;

    static EmojiTextManager* Instance();

    // Registers the entries of an emoji XML text; broken entries are skipped with a log line.
    void ReadEmojiXml(const std::string& pXml);
    // "codepoints|x|y|width|height|tag"; false (logged, nothing registered) when a number is broken.
    bool ParseEmojiInfo(const std::string& inputString);
    void SetUITextThatHasEmoji(engine::Text* textToEdit, const std::string& inputString,
                               std::shared_ptr<engine::Texture2D> atlas);
    engine::Routine mSetUITextThatHasEmojiByAtlas(engine::Text* textToEdit, std::string inputString,
                                                  std::shared_ptr<engine::Texture2D> emojiAtlas);
    // The live path's text and placements without touching a text object.
    std::string ReplaceEmoji(const std::string& inputString, std::vector<EmojiItem>& items) const;
    static std::string GetConvertedString(const std::string& inputString);

    // Paths no caller takes: markup tags, typed emoji to markup, named icon atlases.
    void SetChatTextEmoji(engine::Text* textToEdit, const std::string& inputString, const std::string& idStr,
                          std::shared_ptr<engine::Texture2D> atlas);
    std::string ConvertInputFieldText(const std::string& inputString) const;
    void ParseNormalIcon(const std::string& inputString);
    void SetUITextThatHasIconByAtlas(engine::Text* textToEdit, const std::string& inputString,
                                     std::shared_ptr<engine::Texture2D> atlas, int atlasType);
    engine::Routine mSetUITextThatHasIconByAtlas(engine::Text* textToEdit, std::string inputString,
                                                 std::shared_ptr<engine::Texture2D> atlas, int normalAtlasType);

    void Awake() override;
    void OnDestroy() override;

private:
    // Scans `input`: every known emoji (four, two or one units long, longest first) goes through `take`.
    template <class Take>
    std::string Scan(const std::string& input, Take take) const;
};
