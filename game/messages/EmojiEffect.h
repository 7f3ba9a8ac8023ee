#pragma once
// Beside a text: remembers the glyph vertices of each rebuild and lays the emoji pictures over the
// placeholders the emoji text service left in the text.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/VertexHelper.h"
#include "game/messages/EmojiItem.h"

namespace engine {
class RawImage;
class Text;
class Texture2D;
}  // namespace engine

class EmojiEffect : public engine::Component, public engine::IMeshModifier {
public:
    static constexpr const char* EmojiName = "emoji";

    // Six per character quad, in character order.
    std::vector<engine::UIVertex> vertexList;
    engine::Ref<engine::Text> thisText;
    // The text as written, emoji included, for readers that can show them (the terminal front end).
    std::string sourceText;

    void Awake() override;
    void ModifyMesh(engine::VertexHelper& vh) override;

    void SetEmojiByEmojiRawImage(const std::shared_ptr<engine::Texture2D>& emojiAtlas,
                                 const std::vector<EmojiItem>& emojiItemList);
    bool IsOutTextArea(int lastPos, int curPos) const;
    engine::RawImage* NewEmojiRwaImage(const std::shared_ptr<engine::Texture2D>& emojiAtlas);
    engine::Routine PrintVertexList();

private:
    // The vertex that anchors the picture of the placeholder at `pos`.
    static int VertexOf(int pos);
};
