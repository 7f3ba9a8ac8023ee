/*
 * Registers the price plate as a template and creates instances of it, with PriceText already
 * connected to the label.
 */
#include "game/market/ComBuyCarUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiBuilder.h"

ComBuyCarUI* ComBuyCarUI::Create(engine::Transform* parent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, parent) : nullptr;
    // Null when the template cannot be loaded or lacks the component, so callers have to check.
    return go ? go->GetComponent<ComBuyCarUI>() : nullptr;
}

void ComBuyCarUI::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node price = ui::Text("PriceText", "", 34).Size(220, 50).Color(engine::Color::white());
        // The plate takes no raycasts itself, so its background does not block clicks meant for
        // what lies behind.
        ui::Node root = ui::Image("ComBuyCarUI").Size(240, 60).Color("#1F2A38").RaycastTarget(false).Add(price);
        root.With<ComBuyCarUI>([&](ComBuyCarUI& c) { c.PriceText.Reset(price.Get<engine::Text>()); });
        return root.go();
    });
}
