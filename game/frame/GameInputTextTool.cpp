/*
 * Ties an input field to the stored player name: Start fills the field and begins listening,
 * OnEndEdit stores the text, and OnDestroy stops listening.
 */
#include "game/frame/GameInputTextTool.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "game/frame/GameLocalization.h"
#include "game/state/GameData.h"

engine::InputField* GameInputTextTool::Field() const {
    return NameText ? NameText.Get() : GetComponent<engine::InputField>();
}

std::string GameInputTextTool::ShownName() {
    const std::string name = GameData::PlayerName.Get();
    // The stored default only marks that no name was chosen, so a translated text is shown in its
    // place.
    return name == GameData::PlayerName.def ? GameLocalization::Get("txt_player_name_default") : name;
}

void GameInputTextTool::Start() {
    auto* field = Field();
    if (!field) return;
    field->SetTextWithoutNotify(ShownName());
    field->onEndEdit.Add(this, &GameInputTextTool::OnEndEdit);
    listening_ = true;
}

void GameInputTextTool::OnDestroy() {
    if (auto* field = Field(); field && listening_) field->onEndEdit.Remove(this, &GameInputTextTool::OnEndEdit);
    listening_ = false;
}

void GameInputTextTool::OnEndEdit(std::string text) {
    engine::Log("QQQ [" + text + "]");
    // An empty text also counts as blank, since all_of is true for an empty range. The unsigned
    // char parameter keeps isspace defined for the bytes of non-ASCII names.
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank) GameData::PlayerName.Set(text);
}
