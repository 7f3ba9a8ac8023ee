#pragma once
// The tutorial narrator as the showroom and the barn list speak through it: open with one line, wait
// until the player has tapped to the held line, point the hand, release, wait until it is gone. When the
// narrator's template is missing it opens as the dialog manager's empty stand-in object and every wait
// ends at once, so a tutorial runs through instead of holding the player.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class GameDialogPopup;

class FtueNarrator {
public:
    static constexpr const char* Role = "role_1000100";

    void Open(const std::string& place, const std::string& line);
    // Several lines (language keys), held after line `holdAt` (-1 holds nowhere).
    void Open(const std::string& place, std::vector<std::string> lines, int holdAt);
    // One line by its key in the language files, told to its end without a hold.
    void Speak(const std::string& place, const std::string& key);
    // Holds after another line; -1 lets it run to its end.
    void Hold(int line);
    // Whether the player has acknowledged line `line` (always, without a narrator).
    bool Acknowledged(int line) const;
    GameDialogPopup* Dialog() const { return narrator_.Get(); }
    engine::Routine WaitHold();
    engine::Routine HandTip(glm::vec3 worldPosition, glm::vec3 offset, float radius);
    void Release();
    engine::Routine WaitGone();

private:
    engine::Ref<engine::GameObject> popup_;
    engine::Ref<GameDialogPopup> narrator_;
};
