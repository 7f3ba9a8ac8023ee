/*
 * Switches one operation icon between its waiting, current and finished looks, and builds the
 * template it is made from. The template's builder wires the child nodes into the item's
 * references; Init then binds an operation, SetAsFocus turns the item into the current one and
 * ProcessFinished into a finished one. Each reference is tested before use, so a part left unwired
 * is skipped.
 */
#include "game/repair/GameRepairListItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/operations/OperationTemplates.h"
#include "game/state/OpeData.h"

void GameRepairListItem::Init(std::shared_ptr<OpeData> pData) {
    // pData is empty after the move, so the rest reads SelfData. It must not be null, since
    // IsFinished is read without a test.
    SelfData = std::move(pData);
    m_Focused = false;
    if (NameText) {
        NameText->gameObject()->SetActive(false);
        NameText->SetText(GameLocalization::Get(SelfData->GetNameKey()));
    }
    if (IconImage) {
        OperationTemplates::Register();
        IconImage->SetSprite(engine::Sprite::Load(SelfData->GetIcon(false)));
        // Without a sprite the size set by the template stays.
        if (IconImage->sprite()) IconImage->SetNativeSize();
        IconImage->SetColor(ChangeColors[0]);
    }
    Finished = SelfData->IsFinished;
    if (FinishedUi) FinishedUi->SetActive(Finished);
    // Frame and mark exclude each other: an operation already finished when the list is built
    // starts with the mark and no frame.
    if (ScaleRoot) ScaleRoot->gameObject()->SetActive(!Finished);
    if (CurrentUi) CurrentUi->SetActive(false);
    if (LinkUi) LinkUi->SetColor(LinkColors[Finished ? 1 : 0]);
}

void GameRepairListItem::SetAsFocus() {
    m_Focused = true;
    if (ScaleRoot) ScaleRoot->SetEnabled(false);
    if (IconImage) IconImage->SetColor(ChangeColors[1]);
    if (NameText) NameText->gameObject()->SetActive(true);
    if (CurrentUi) {
        CurrentUi->SetActive(true);
        // Growth restarts from 0.65 on every focus; OutBack runs slightly past 1.0 before it
        // settles there.
        CurrentUi->transform()->SetLocalScale(glm::vec3(0.65f));
        engine::Tween::Scale(CurrentUi->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    }
    if (ScaleRoot) engine::Tween::Scale(ScaleRoot->transform(), ScaleFactor, 0.3f).SetEase(engine::Ease::OutBack);
}

// Changes the item's looks and flags only; SelfData->IsFinished is not written here.
void GameRepairListItem::ProcessFinished() {
    Finished = true;
    m_Focused = false;
    if (FinishedUi) FinishedUi->SetActive(true);
    if (ScaleRoot) ScaleRoot->gameObject()->SetActive(false);
    if (CurrentUi) CurrentUi->SetActive(false);
    if (LinkUi) LinkUi->SetColor(LinkColors[1]);
}

void GameRepairListItem::RegisterTemplate() {
    // The panel calls this for each list it builds, so a repeated call must be harmless.
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        namespace ui = engine::ui;
        ui::Node root = ui::Panel("GameRepairListItem").Size(110, 130);
        ui::Node frame = ui::Image("ScaleRoot").Size(96, 96).Color("#FFFFFF55").RaycastTarget(false);
        ui::Node icon = ui::Image("IconImage").Size(64, 64).RaycastTarget(false);
        ui::Node current = ui::Image("CurrentUi").Size(104, 104).Color("#FFD54A88").RaycastTarget(false);
        ui::Node finished = ui::Image("FinishedUi").Size(40, 40).Pos(30, 30).Color("#5BD16A").RaycastTarget(false);
        ui::Node name = ui::Text("NameText", "", 22).Size(140, 30).Pos(0, -62);
        // Half the root's 110 plus half the link's 24 gives 67, which puts the link just past the
        // root's right edge.
        ui::Node link = ui::Image("LinkUi").Size(24, 6).Pos(67, 0).RaycastTarget(false);
        root.Add(frame).Add(current).Add(icon).Add(finished).Add(name).Add(link);
        auto* item = root.go()->AddComponent<GameRepairListItem>();
        item->ScaleRoot.Reset(frame.Get<engine::Image>());
        item->LinkUi.Reset(link.Get<engine::Image>());
        item->CurrentUi.Reset(current.go());
        item->NameText.Reset(name.Get<engine::Text>());
        item->IconImage.Reset(icon.Get<engine::Image>());
        item->FinishedUi.Reset(finished.go());
        return root.go();
    });
}
