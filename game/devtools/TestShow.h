#pragma once
// The emoji test scene: reads the emoji list and shows a line with an emoji through the emoji text service.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class TextAsset;
class Texture2D;
}  // namespace engine

class TestShow : public engine::Component {
public:
    static constexpr const char* ShownLine = "给您修好了😁";
    // The icon list among the app's shipped resources.
    static constexpr const char* IconXmlPath = "Xml/QQIconXml";

    engine::Ref<engine::Text> qq;
    engine::Ref<engine::Text> Emoji;
    engine::Ref<engine::Text> inputEmoji;
    std::shared_ptr<engine::Texture2D> iconAtlas;
    std::shared_ptr<engine::Texture2D> emojiAtlas;
    std::shared_ptr<engine::TextAsset> EmojiXmlText;

    void Start() override;
    // Each child of "root" in EmojiXmlText, its fields joined with "|", to EmojiTextManager::ParseEmojiInfo.
    void ReadEmojiXml();
    // The named icons of the app's icon list, to EmojiTextManager::ParseNormalIcon.
    void ReadIconXml();
};
