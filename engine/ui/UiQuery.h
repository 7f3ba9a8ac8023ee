#pragma once
// Reading the UI as a player sees it: elements by name, their place on the screen, the texts shown and
// the buttons a tap would reach, in reading order (top to bottom, then left to right). Tests, the UI
// driver and the terminal front end share these, so a name resolves the same way everywhere.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Device.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

class GameObject;

struct ScreenText {
    std::string text;  // as shown, tags removed
    std::string path;
    GameObject* gameObject = nullptr;
    glm::vec2 center{0.0f};
};

struct ScreenButton {
    std::string name;
    std::string path;
    std::string label;  // the first text shown inside it
    GameObject* gameObject = nullptr;
    glm::vec2 center{0.0f};
};

struct TapCheck {
    bool ok = false;
    std::string message;  // why not, when not
    glm::vec2 point{0.0f};
    GameObject* target = nullptr;
};

struct UiQuery {
    // Objects under the root canvases named `name`, or whose path ends with it ("Popup/CloseBtn"),
    // in drawing order (later ones are drawn over earlier ones).
    static std::vector<GameObject*> FindAll(std::string_view name, bool includeInactive = false);
    // The active match a tap would reach, else the topmost active match.
    static GameObject* Find(std::string_view name);
    // "Canvas/Panel/Button", from the object's root canvas.
    static std::string PathOf(const GameObject* go);
    // The rectangle's centre and bounds in screen pixels (null without a rect transform).
    static std::optional<glm::vec2> ScreenCenter(const GameObject* go);
    static std::optional<Rect> ScreenRect(const GameObject* go);

    static std::vector<ScreenText> VisibleTexts();
    static std::vector<ScreenButton> Tappables();
    // Whether a tap at the element's centre would reach it, through the same hit test as a finger.
    static TapCheck CheckTap(std::string_view name);
    // The same for one element (same-named elements share a path; this is the one meant).
    static TapCheck CheckTap(const GameObject* go);
    // How much of a drawn element a player sees: "" when it is seen, else the reason as the screen marks
    // it: "off screen", "hidden" (inactive, transparent or clipped away by its mask) or "covered".
    // An element is seen when it or anything drawn inside it is (a row's texts over its clear frame).
    static std::string Unseen(const GameObject* go);
    // The first text shown inside an object (tags removed), empty when none.
    static std::string LabelOf(const GameObject* go);
};

// One reading of the screen for many questions: the layout refreshed and the draw list built once, then
// texts, buttons and `Unseen` answered from it. Asking about every line of a screen stays one build.
//     UiSight sight;
//     const std::string why = sight.Unseen(priceText);
// Holds the frame's graphics by pointer: make it, ask, drop it before the UI changes or a frame runs.
class UiSight {
public:
    UiSight();
    std::vector<ScreenText> Texts() const;
    std::vector<ScreenButton> Buttons() const;
    std::string Unseen(const GameObject* go) const;
    // The same for a point of the 3D view: "off screen", "covered" by the UI drawn over it, or "".
    std::string UnseenAt(glm::vec2 screen) const;

private:
    std::string ItemUnseen(size_t index, const GameObject* owner) const;

    std::vector<DrawItem> items_;
    std::unordered_map<const GameObject*, size_t> first_;  // each object's first graphic in the list
};

}  // namespace engine
