/*
 * The first enable turns the key into a localised value and gives it to the object's text, image
 * or both; mStarted stops later enables from repeating this.
 */
#include "game/frame/GameUILocalizeView.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"

void GameUILocalizeView::OnEnable() {
    if (mStarted) return;
    mStarted = true;
    OnLocalize();
}

void GameUILocalizeView::OnLocalize() {
    if (!PosStrs.empty())
        key += PosStrs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(PosStrs.size())))];
    if (key.empty()) {
        // Without a key, the wording already in the text component serves as the key.
        if (auto* text = GetComponent<engine::Text>()) key = text->text();
    }
    if (!key.empty()) SetValue(GameLocalization::Get(key));
}

void GameUILocalizeView::SetValue(const std::string& value) {
    if (value.empty()) return;
    if (auto* text = GetComponent<engine::Text>()) text->SetText(value);
    if (auto* image = GetComponent<engine::Image>()) {
        image->SetSprite(engine::Sprite::Load(value));
        // Follows SetSprite because the native size comes from the sprite.
        image->SetNativeSize();
    }
}
