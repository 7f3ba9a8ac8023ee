#include "game/messages/MessagesTemplates.h"

#include <functional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/ComBtnHandler.h"
#include "game/messages/ComCarCreateRT.h"
#include "game/messages/ComDialogMessageItem.h"
#include "game/messages/ComDialogMessageReward.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/ComDialogQuestionPopup.h"
#include "game/messages/ComDialogTexturePopup.h"
#include "game/messages/ComRewardHandler.h"
#include "game/messages/ConDialogSelectItem.h"
#include "game/messages/DialogRecords.h"
#include "game/state/GameGldBase.h"

namespace {

// Icon sizes by suffix: the list's small rows, the normal rows and the reward popup's large ones.
constexpr std::pair<const char*, int> kIconSizes[] = {{"", 64}, {"s", 40}, {"XL", 120}};
constexpr std::pair<const char*, engine::Color32> kCurrencyColors[] = {
    {JubKeys::GoldKey, {245, 184, 46, 255}},
    {JubKeys::GemKey, {80, 160, 240, 255}},
    {JubKeys::PopKey, {230, 90, 120, 255}},
    {JubKeys::BoxKey, {150, 110, 70, 255}},
};
constexpr const char* kPlayerAvatar = "playeravatar_003";
constexpr const char* kCharacterSheet = "对话人物表";
constexpr int kPortraitSize = 140;
// The emoji atlas: a grid of cells, one per shipped emoji (the XML gives their rectangles).
constexpr int kAtlasSize = 128;
constexpr int kAtlasCells = 4;

void RegisterSprite(const std::string& path, int size, engine::Color32 fill) {
    if (engine::Resources::IsRegistered(path)) return;
    engine::Sprite::Register(path, size, size, fill);
}

void RegisterCurrencyIcons() {
    for (const auto& [currency, color] : kCurrencyColors)
        for (const auto& [suffix, size] : kIconSizes) RegisterSprite(JubKeys::GetCurrencyIcon(currency, suffix), size, color);
}

// A portrait colour of its own per character, so that pictures tell them apart.
engine::Color32 PortraitColor(const std::string& id) {
    const size_t h = std::hash<std::string>{}(id);
    return {static_cast<uint8_t>(90 + h % 140), static_cast<uint8_t>(90 + (h / 140) % 140),
            static_cast<uint8_t>(90 + (h / 19600) % 140), 255};
}

void RegisterPortraits() {
    GameGldBase gld;
    gld.Init(GameGldBase::SheetPath(kCharacterSheet));
    const int col = gld.GetStartColumn("id");
    for (int r = 1; r < gld.RowCount(); ++r) {
        const std::string& id = gld.Cell(r, col);
        if (!id.empty()) RegisterSprite(engine::Format(CustomerData::AvatarPath, id), kPortraitSize, PortraitColor(id));
    }
    RegisterSprite(engine::Format(CustomerData::AvatarPath, kPlayerAvatar), kPortraitSize, PortraitColor(kPlayerAvatar));
}

std::shared_ptr<engine::Asset> EmojiAtlas() {
    auto atlas = std::make_shared<engine::Texture2D>(kAtlasSize, kAtlasSize);
    atlas->name = "emoji_atlas";
    const int cell = kAtlasSize / kAtlasCells;
    for (int y = 0; y < kAtlasSize; ++y) {
        for (int x = 0; x < kAtlasSize; ++x) {
            const int cx = x / cell, cy = y / cell;
            const int dx = x % cell - cell / 2, dy = y % cell - cell / 2;
            const bool face = dx * dx + dy * dy < (cell / 2 - 2) * (cell / 2 - 2);
            const auto shade = static_cast<uint8_t>(150 + 25 * ((cx + cy) % 4));
            atlas->SetPixel32(x, y, face ? engine::Color32{255, shade, 60, 255} : engine::Color32{0, 0, 0, 0});
        }
    }
    atlas->Apply();
    return atlas;
}

}  // namespace

void MessagesTemplates::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ComDialogPopup::RegisterTemplate();
    ComDialogMessageItem::RegisterTemplate();
    ComRewardHandler::RegisterTemplates();
    ComDialogMessageReward::RegisterTemplates();
    ComCarCreateRT::RegisterTemplates();
    ComDialogQuestionPopup::RegisterTemplate();
    ComDialogTexturePopup::RegisterTemplate();
    ConDialogSelectItem::RegisterTemplate();
    ComBtnHandler::RegisterTemplate();
    RegisterCurrencyIcons();
    RegisterPortraits();
    engine::Resources::Register(ComDialogPopup::EmojiAtlasPath, EmojiAtlas);
}
