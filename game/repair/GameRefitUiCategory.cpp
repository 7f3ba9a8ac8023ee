/*
 * Builds the category buttons of the refit screen and keeps their highlight in step with the
 * selected group. A click does not change the button directly: it raises RefitSelectCateAc, and
 * the handler in each subscribed button then compares the group with its own. Init must therefore
 * run before the first selection is raised, or the button misses it. RegisterTemplate supplies the
 * button and the group icons that Init loads by name.
 */
#include "game/repair/GameRefitUiCategory.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubEvents.h"
#include "game/repair/GameRefitUiControl.h"

namespace {

namespace ui = engine::ui;

constexpr float kWidth = 84;
constexpr float kHeight = 100;

}  // namespace

// Returns null when the template cannot be loaded or carries no category component, so callers
// check the result before using it.
GameRefitUiCategory* GameRefitUiCategory::Create(int pGroup, engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab, pParent);
    auto* cate = go->GetComponent<GameRefitUiCategory>();
    if (cate) cate->Init(pGroup);
    return cate;
}

void GameRefitUiCategory::Init(int pGroup) {
    SelfGroup = pGroup;
    SelfType = static_cast<PartType>(pGroup);
    // The count text sits inside CountRoot, so hiding its parent hides the whole badge, background
    // included.
    if (TextCount && TextCount->transform()->parent())
        TextCount->transform()->parent()->gameObject()->SetActive(false);
    // The name is the language key "类型_{group}".
    if (TextName) TextName->SetText(GameLocalization::Get(engine::Format("类型_{0}", pGroup)));
    if (ImageIcon) {
        ImageIcon->SetSprite(engine::Sprite::Load(engine::Format(GameRefitUiControl::CateIconSelectedPath,
                                                                 PartTypeName(SelfType))));
        // With no sprite loaded the icon keeps the 48 by 48 size from the template.
        if (ImageIcon->sprite()) ImageIcon->SetNativeSize();
    }
    // The flag keeps a second Init from subscribing twice, which would run the handler twice per
    // selection.
    if (!m_Subscribed) {
        JubEvents::RefitSelectCateAc.Add(this, &GameRefitUiCategory::OnSelectCateEvent);
        m_Subscribed = true;
    }
}

void GameRefitUiCategory::OnBtnClickEvent() {
    JubCommButtonView::OnBtnClickEvent();
    // Clicking the selected button raises nothing, so the tiles are not rebuilt for the same
    // group.
    if (!IsSelect) JubEvents::RefitSelectCateAc.Raise(SelfGroup);
}

void GameRefitUiCategory::OnSelectCateEvent(int pGroup) {
    IsSelect = pGroup == SelfGroup;
    // Index 0 holds the normal colour and index 1 the selected one, in both colour arrays.
    const size_t i = IsSelect ? 1 : 0;
    if (ImageBg) ImageBg->SetColor(ColorBg[i]);
    if (ImageIcon) ImageIcon->SetColor(ColorIcon[i]);
}

void GameRefitUiCategory::ProcessDestroy() {
    JubCommButtonView::ProcessDestroy();
    // The event refers to this object, so the subscription has to end with it.
    if (m_Subscribed) JubEvents::RefitSelectCateAc.Remove(this, &GameRefitUiCategory::OnSelectCateEvent);
    m_Subscribed = false;
}

void GameRefitUiCategory::RegisterTemplate() {
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    // The groups' icons: plain for the order tip, "_s" on the category buttons.
    static constexpr const char* kColors[] = {"#9AA3AE", "#E8734A", "#6A8FD8", "#D94A6A", "#B05FD0", "#5FB85A",
                                              "#C9C9C9", "#D9A03B", "#7ACFD6", "#E05A3A", "#5A5A5A", "#4AB3A0"};
    // The group number indexes the colours directly, so the table has to reach index 11.
    for (int g = 1; g <= 11; ++g) {
        const std::string name = PartTypeName(static_cast<PartType>(g));
        GameSprites::Icon(engine::Format(GameRefitUiControl::CateIconPath, name), GameSprites::Shape::Square,
                          kColors[g], 64);
        GameSprites::Icon(engine::Format(GameRefitUiControl::CateIconSelectedPath, name),
                          GameSprites::Shape::Disc, kColors[g], 56);
    }
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Image("GameRefitUiCategory").Size(kWidth, kHeight);
        // Icon and name ignore raycasts, so a press on them lands on the root image.
        ui::Node icon = ui::Image("ImageIcon").Pos(0, 14).Size(48, 48).RaycastTarget(false);
        ui::Node name = ui::Text("TextName", "", 18).Color("#FFFFFF").Pos(0, -34).Size(kWidth, 28).RaycastTarget(false);
        ui::Node countRoot = ui::Image("CountRoot").Anchor({1.0f, 1.0f}).Pos(-12, -12).Size(24, 24).Color("#E05A3A");
        ui::Node count = ui::Text("TextCount", "0", 18).Stretch();
        countRoot.Add(count);
        root.Add(icon).Add(name).Add(countRoot);
        auto* cate = root.go()->AddComponent<GameRefitUiCategory>();
        cate->ImageBg.Reset(root.Get<engine::Image>());
        cate->ImageIcon.Reset(icon.Get<engine::Image>());
        cate->TextName.Reset(name.Get<engine::Text>());
        cate->TextCount.Reset(count.Get<engine::Text>());
        cate->buttonName = "GameRefitUiCategory";
        return root.go();
    });
}
