/*
 * Shows the stored portrait as a button and lets the player swap it from a grid of choices. Build
 * assembles the nodes and wires the buttons to the tool: the portrait and the close button go
 * through ClickChildName, a choice goes through ChangeAvatar. The stored avatar name is the one
 * source of the picture, so ChangeAvatar writes it first and ShowAvatar then reads it back.
 */
#include "game/frame/GameEditAvatarTool.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "game/frame/FrameUi.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/state/GameData.h"

void GameEditAvatarTool::Start() {
    ShowAvatar();
    // Build leaves the panel active, so it is hidden here.
    if (AvatarPanel) AvatarPanel->SetActive(false);
}

void GameEditAvatarTool::ClickChildName(const std::string& name) {
    if (name == AvatarBtn) {
        if (AvatarPanel) AvatarPanel->SetActive(true);
    } else if (name == AvatarClose) {
        if (AvatarPanel) AvatarPanel->SetActive(false);
    }
}

void GameEditAvatarTool::ChangeAvatar(const std::string& avatar) {
    GameData::PlayerAvatar.Set(avatar);
    if (AvatarPanel) AvatarPanel->SetActive(false);
    ShowAvatar();
}

void GameEditAvatarTool::ShowAvatar() {
    if (!AvatarImage) return;
    const auto sprite = engine::Sprite::Load(engine::Format(AvatarPath, GameData::PlayerAvatar.Get()));
    // A name without a sprite clears the picture instead of leaving the previous portrait on
    // screen.
    AvatarImage->SetTexture(sprite ? sprite->texture : nullptr);
}

engine::ui::Node GameEditAvatarTool::Build(const std::string& pName) {
    namespace ui = engine::ui;
    ui::Node root = ui::Panel(pName).Size(140, 140);
    auto* tool = root.go()->AddComponent<GameEditAvatarTool>();
    ui::Node picture = ui::RawImage("AvatarImage").Stretch(10).RaycastTarget(false);
    ui::Node open = ui::Image(AvatarBtn).Stretch().Color("#FFFFFF").Add(picture);
    open.With<JubCommButtonView>([](JubCommButtonView& b) { b.buttonName = AvatarBtn; });
    open.Get<JubCommButtonView>()->WireClick(tool, [tool] { tool->ClickChildName(AvatarBtn); });
    ui::Node choices = ui::Grid("AvatarGrid", {120, 120}, {16, 16}).Size(420, 260).Pos(0, 20);
    for (const char* avatar : Avatars) {
        // The click handler captures its own copy of this string, since it runs long after the
        // loop has ended. For "playeravatar_003" the button is named "Avatar_playeravatar_003" and
        // shows "role/playeravatar_003".
        const std::string name = avatar;
        ui::Node choice = FrameUi::GameButton("Avatar_" + name).Sprite(engine::Format(AvatarPath, name)).Color("#FFFFFF");
        choice.Get<JubCommButtonView>()->WireClick(tool, [tool, name] { tool->ChangeAvatar(name); });
        choices.Add(choice);
    }
    ui::Node close = FrameUi::LabelledButton(AvatarClose, "txt_btn_task_close").Size(200, 70).Pos(0, -160);
    close.Get<JubCommButtonView>()->WireClick(tool, [tool] { tool->ClickChildName(AvatarClose); });
    // The panel lies over the whole popup, below the portrait's own place.
    ui::Node panel = ui::Image("AvatarPanel").Size(480, 420).Pos(240, -200).Color("#F2EDE0").Add(choices).Add(close);
    root.Add(open).Add(panel);
    // The other methods skip a reference that is unset, so without these two lines the portrait
    // would stay empty and the panel could not be opened or closed.
    tool->AvatarImage.Reset(picture.Get<engine::RawImage>());
    tool->AvatarPanel.Reset(panel.go());
    return root;
}
