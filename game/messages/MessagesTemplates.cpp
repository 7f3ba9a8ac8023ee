/*
 * Registers what the message screens load by name: the component templates, the portraits and an
 * emoji atlas drawn in code. Register is the entry point and runs its body once per process.
 * RegisterPortraits reads ids from the character sheet and passes them to RegisterPortrait, which
 * makes a disc icon under the customer avatar path, coloured from a hash of the id.
 */
#include "game/messages/MessagesTemplates.h"

#include <functional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"
#include "game/frame/GameSprites.h"
#include "game/messages/ComBtnHandler.h"
#include "game/messages/ComCarCreateRT.h"
#include "game/messages/ComDialogLineItem.h"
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

constexpr const char* kPlayerAvatar = "playeravatar_003";
constexpr const char* kCharacterSheet = "对话人物表";
constexpr int kPortraitSize = 140;
// The emoji atlas: a grid of cells, one per shipped emoji (the XML gives their rectangles).
constexpr int kAtlasSize = 128;
constexpr int kAtlasCells = 4;

// A portrait colour of its own per character, so that pictures tell them apart.
std::string PortraitColor(const std::string& id) {
    // The hash is read as base-140 digits, each channel landing between 90 and 229, so no portrait
    // is near black or white. A hash of 20000 gives 210, 92 and 91.
    const size_t h = std::hash<std::string>{}(id);
    const engine::Color c{(90 + h % 140) / 255.0f, (90 + (h / 140) % 140) / 255.0f, (90 + (h / 19600) % 140) / 255.0f};
    return "#" + engine::Color::ToHtmlStringRGB(c);
}

void RegisterPortrait(const std::string& id) {
    GameSprites::Icon(engine::Format(CustomerData::AvatarPath, id), GameSprites::Shape::Disc, PortraitColor(id),
                      kPortraitSize);
}

void RegisterPortraits() {
    GameGldBase gld;
    gld.Init(GameGldBase::SheetPath(kCharacterSheet));
    const int col = gld.GetStartColumn("id");
    // Row 0 is passed over and rows with an empty id are skipped. The player's portrait is
    // registered separately after the loop.
    for (int r = 1; r < gld.RowCount(); ++r) {
        const std::string& id = gld.Cell(r, col);
        if (!id.empty()) RegisterPortrait(id);
    }
    RegisterPortrait(kPlayerAvatar);
}

std::shared_ptr<engine::Asset> EmojiAtlas() {
    auto atlas = std::make_shared<engine::Texture2D>(kAtlasSize, kAtlasSize);
    atlas->name = "emoji_atlas";
    // 128 / 4 makes cells of 32 pixels, so the EmojiItem rectangles read from the XML have to fit
    // this grid.
    const int cell = kAtlasSize / kAtlasCells;
    for (int y = 0; y < kAtlasSize; ++y) {
        for (int x = 0; x < kAtlasSize; ++x) {
            const int cx = x / cell, cy = y / cell;
            const int dx = x % cell - cell / 2, dy = y % cell - cell / 2;
            // A disc of radius 14 around the cell's centre; the pixels outside stay transparent,
            // so neighbouring faces do not touch.
            const bool face = dx * dx + dy * dy < (cell / 2 - 2) * (cell / 2 - 2);
            // Green runs from 150 to 225 in steps of 25: cell (1, 2) gets 225, and cells on the
            // same anti-diagonal share a shade.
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
    // Set before the registrations, so a nested call during them returns at once.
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
    ComDialogLineItem::RegisterTemplates();
    RegisterPortraits();
    // Passes the function itself, not a finished texture.
    engine::Resources::Register(ComDialogPopup::EmojiAtlasPath, EmojiAtlas);
}
