#pragma once
// One emoji placed in a text: the placeholder's position (its character number, counted from 1) and the
// picture that covers it.

#include <memory>
#include <string>

#include "engine/core/Device.h"

namespace engine {
class Sprite;
}

class EmojiItem {
public:
    int pos = 0;
    std::string emoji;
    engine::Rect atlasRect{};
    std::shared_ptr<engine::Sprite> sprite;

    EmojiItem(int pPos, std::string pEmoji) : pos(pPos), emoji(std::move(pEmoji)) {}
    EmojiItem(int pPos, engine::Rect pRect) : pos(pPos), atlasRect(pRect) {}
    EmojiItem(int pPos, std::shared_ptr<engine::Sprite> pSprite) : pos(pPos), sprite(std::move(pSprite)) {}
};
