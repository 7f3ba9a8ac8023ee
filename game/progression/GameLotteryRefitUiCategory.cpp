/*
 * Builds one button of a category row, whose selected look is driven by an event rather than by
 * the tap itself. Create copies the registered template, and Init fits the copy to a group and
 * subscribes it to LotteryRefitSelectCateAc. A tap raises that event with the button's group, and
 * OnSelectCateEvent, run in each subscribed button, compares groups and picks the look.
 * RegisterTemplate has to run before the first Create, and ProcessDestroy ends the subscription.
 */
#include "game/progression/GameLotteryRefitUiCategory.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubEvents.h"

namespace {

namespace ui = engine::ui;

constexpr float kSize = 84;

}  // namespace

// Returns null when the template cannot be loaded or its copy carries no category component.
GameLotteryRefitUiCategory* GameLotteryRefitUiCategory::Create(int pGroup, engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab, pParent);
    go->SetName(pGroup == AllGroup ? std::string("GameLotteryRefitUiCategory_ALL")
                                   : "GameLotteryRefitUiCategory_" + PartTypeName(static_cast<PartType>(pGroup)));
    auto* cate = go->GetComponent<GameLotteryRefitUiCategory>();
    if (cate) cate->Init(pGroup);
    return cate;
}

// Prepares the face for the group but not its selected look: plate and tint stay as the template
// made them until the next LotteryRefitSelectCateAc, so that event has to follow the creation of
// the buttons.
void GameLotteryRefitUiCategory::Init(int pGroup) {
    SelfGroup = pGroup;
    if (pGroup == AllGroup) {
        if (TextName) {
            TextName->gameObject()->SetActive(true);
            TextName->SetText("ALL");
        }
        if (ImageIcon) ImageIcon->gameObject()->SetActive(false);
    } else {
        if (TextName) {
            TextName->SetText(engine::Format("类型_{0}", pGroup));
            TextName->gameObject()->SetActive(false);
        }
        // The count sits inside CountRoot, so switching off the parent hides both together.
        if (TextCount && TextCount->transform()->parent())
            TextCount->transform()->parent()->gameObject()->SetActive(false);
        SelfType = static_cast<PartType>(pGroup);
        if (ImageIcon) {
            ImageIcon->gameObject()->SetActive(true);
            ImageIcon->SetSprite(engine::Sprite::Load(engine::Format(IconPath, PartTypeName(SelfType))));
            if (ImageIcon->sprite()) ImageIcon->SetNativeSize();
        }
    }
    // A second Init on the same button must not add the handler twice.
    if (!m_Subscribed) {
        JubEvents::LotteryRefitSelectCateAc.Add(this, &GameLotteryRefitUiCategory::OnSelectCateEvent);
        m_Subscribed = true;
    }
}

void GameLotteryRefitUiCategory::OnBtnClickEvent() {
    JubCommButtonView::OnBtnClickEvent();
    // IsSelect is not set here: the raised event comes back through OnSelectCateEvent. A tap on
    // the group already shown raises nothing.
    if (!IsSelect) JubEvents::LotteryRefitSelectCateAc.Raise(SelfGroup);
}

void GameLotteryRefitUiCategory::OnSelectCateEvent(int pGroup) {
    // With SelfGroup 3, an event for 3 gives index 1, while one for -1 or 5 gives index 0 and so
    // undoes an earlier selection.
    IsSelect = pGroup == SelfGroup;
    const size_t i = IsSelect ? 1 : 0;
    if (ImageBg) ImageBg->SetSprite(SpriteBg[i]);
    if (ImageIcon) ImageIcon->SetColor(IconColors[i]);
    if (TextCount) TextCount->SetColor(IconColors[i]);
}

void GameLotteryRefitUiCategory::ProcessDestroy() {
    JubCommButtonView::ProcessDestroy();
    // The event outlives the button, so a handler left behind would be called on a destroyed
    // object.
    if (m_Subscribed) JubEvents::LotteryRefitSelectCateAc.Remove(this, &GameLotteryRefitUiCategory::OnSelectCateEvent);
    m_Subscribed = false;
}

void GameLotteryRefitUiCategory::RegisterTemplate() {
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    // Plates drawn once a runtime rather than with every copy of the template.
    GameSprites::Icon("_lottery/lottery_cate_bg_0", GameSprites::Shape::Square, "#3B424F", 84);
    GameSprites::Icon("_lottery/lottery_cate_bg_1", GameSprites::Shape::Square, "#F5B82E", 84);
    // The factory loads both plates by name, so they are registered ahead of it.
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Image("GameLotteryRefitUiCategory").Size(kSize, kSize).Color("#FFFFFF");
        ui::Node icon = ui::Image("ImageIcon").Size(56, 56).RaycastTarget(false);
        ui::Node name = ui::Text("TextName", "", 24).Color("#FFFFFF").Size(kSize, 40).RaycastTarget(false);
        ui::Node countRoot = ui::Image("CountRoot").Anchor({1.0f, 1.0f}).Pos(-12, -12).Size(24, 24)
                                 .Color(engine::Color::clear()).RaycastTarget(false);
        ui::Node count = ui::Text("TextCount", "", 18).Stretch().RaycastTarget(false);
        countRoot.Add(count);
        root.Add(icon).Add(name).Add(countRoot);
        auto* cate = root.go()->AddComponent<GameLotteryRefitUiCategory>();
        cate->ImageBg.Reset(root.Get<engine::Image>());
        cate->ImageIcon.Reset(icon.Get<engine::Image>());
        cate->TextName.Reset(name.Get<engine::Text>());
        cate->TextCount.Reset(count.Get<engine::Text>());
        cate->SpriteBg = {engine::Sprite::Load("_lottery/lottery_cate_bg_0"),
                          engine::Sprite::Load("_lottery/lottery_cate_bg_1")};
        cate->buttonName = "GameLotteryRefitUiCategory";
        return root.go();
    });
}
