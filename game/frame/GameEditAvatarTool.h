#pragma once
// The player's portrait with its choice panel: a choice stores the avatar name and shows its picture,
// the texture at "role/{name}".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

class GameEditAvatarTool : public engine::Component {
public:
    static constexpr const char* AvatarPath = "role/{0}";
    static constexpr const char* AvatarBtn = "AvatarBtn";
    static constexpr const char* AvatarClose = "AvatarClose";
    // The portraits the choice panel offers.
    static constexpr const char* Avatars[] = {"playeravatar_001", "playeravatar_002", "playeravatar_003",
                                              "playeravatar_004", "playeravatar_005", "playeravatar_006"};

    engine::Ref<engine::RawImage> AvatarImage;
    engine::Ref<engine::GameObject> AvatarPanel;

    void ClickChildName(const std::string& name);
    void ChangeAvatar(const std::string& avatar);

    void Start() override;

    // The portrait button, its choice panel and the tool, named `pName`.
    static engine::ui::Node Build(const std::string& pName);

private:
    void ShowAvatar();
};
