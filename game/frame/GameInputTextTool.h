#pragma once
// The player-name field: it starts with the stored name and stores what was typed when the edit ends,
// unless that is empty or only blanks.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class InputField;
}

class GameInputTextTool : public engine::Component {
public:
    // None: the input field on the tool's own object.
    engine::Ref<engine::InputField> NameText;

    // The stored name, or the default name in the player's language while none was typed.
    static std::string ShownName();

    void Start() override;
    void OnDestroy() override;

private:
    void OnEndEdit(std::string text);
    engine::InputField* Field() const;
    bool listening_ = false;
};
