/*
 * Makes one card for a drawn part: Create copies the template, and Init puts the grade letter and
 * icon on it through the static helpers of GameLotteryUiItem, so that the cards and the parts list
 * share one lookup for both. RegisterTemplate has to run before the first Create.
 */
#include "game/progression/GameLotteryRewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/progression/GameLotteryUiItem.h"
#include "game/state/PartData.h"

namespace ui = engine::ui;

// Returns null when the template cannot be loaded or its copy has no reward item component.
GameLotteryRewardItem* GameLotteryRewardItem::Create(std::shared_ptr<PartData> pData, engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    auto* item = engine::Instantiate(prefab, pParent)->GetComponent<GameLotteryRewardItem>();
    if (item) item->Init(std::move(pData));
    return item;
}

void GameLotteryRewardItem::Init(std::shared_ptr<PartData> pData) {
    engine::Log("创建奖励");
    SelfData = std::move(pData);
    // Without a part a fresh card stays as built, with an empty letter and no picture.
    if (!SelfData) return;
    if (TextStar) TextStar->SetText(GameLotteryUiItem::GradeLetter(SelfData->Star));
    GameLotteryUiItem::ShowPartIcon(ImageIcon.Get(), *SelfData);
}

void GameLotteryRewardItem::RegisterTemplate() {
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Image("GameLotteryRewardItem").Size(140, 170).Color("#2B3340");
        ui::Node icon = ui::Image("ImageIcon").Pos(0, 15).Size(90, 90).RaycastTarget(false);
        ui::Node star = ui::Text("TextStar", "", 30).Color("#F5B82E").Pos(0, -60).Size(120, 40).RaycastTarget(false);
        root.Add(icon).Add(star);
        auto* item = root.go()->AddComponent<GameLotteryRewardItem>();
        item->ImageIcon.Reset(icon.Get<engine::Image>());
        item->TextStar.Reset(star.Get<engine::Text>());
        return root.go();
    });
}
