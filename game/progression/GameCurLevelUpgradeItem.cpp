/*
 * Makes and fills a small tile with a picture above a caption. RegisterTemplate has to run before
 * Create can load the template, and the creator then calls Set to give the tile its content.
 */
#include "game/progression/GameCurLevelUpgradeItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {
constexpr float kWidth = 150.0f;
constexpr float kHeight = 170.0f;
constexpr float kIconSize = 110.0f;
}  // namespace

GameCurLevelUpgradeItem* GameCurLevelUpgradeItem::Create(engine::Transform* tParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    return engine::Instantiate(prefab, tParent)->GetComponent<GameCurLevelUpgradeItem>();
}

void GameCurLevelUpgradeItem::Set(const std::string& pIcon, const std::string& pCaption) {
    // The path is stored even when the picture widget is missing, so IconPath() still reports what
    // was asked for.
    m_IconPath = pIcon;
    if (m_Icon) m_Icon->SetSprite(engine::Sprite::Load(pIcon));
    if (PirceTxt) PirceTxt->SetText(pCaption);
}

// Read back from the text widget, with no copy kept; without the widget the result is empty.
std::string GameCurLevelUpgradeItem::Caption() const { return PirceTxt ? PirceTxt->text() : ""; }

void GameCurLevelUpgradeItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Panel("GameCurLevelUpgradeItem").Size(kWidth, kHeight);
        // Measured from the tile's centre, the picture spans -30 to 80 and the caption -80 to -40,
        // so they do not overlap and both fit the height of 170.
        ui::Node icon = ui::Image("m_Icon").Size(kIconSize, kIconSize).Pos(0, 25).RaycastTarget(false);
        ui::Node caption = ui::Text("PirceTxt", "", 24).Size(kWidth + 20, 40).Pos(0, -60).Color("#333333");
        root.Add(icon).Add(caption);
        auto* item = root.go()->AddComponent<GameCurLevelUpgradeItem>();
        item->m_Icon.Reset(icon.Get<engine::Image>());
        item->PirceTxt.Reset(caption.Get<engine::Text>());
        return root.go();
    });
}
