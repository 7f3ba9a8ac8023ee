#pragma once
// The frame's additions to the UI builder: the game's buttons and the shape every popup template shares.

#include <string>

#include "engine/ui/UiBuilder.h"

namespace engine {
class CanvasGroup;
}

namespace FrameUi {

// A button of the game reporting `buttonName` (its object's name when empty) on the bus, with a caption
// written as it stands (a text the design gives, a number).
engine::ui::Node GameButton(const std::string& name, const std::string& caption = "",
                            const std::string& buttonName = "");
// The same with its caption looked up in the current language: `labelKey` is a key of the language files
// ("txt_btn_start"); every key used here must be in all ten of them.
engine::ui::Node LabelledButton(const std::string& name, const std::string& labelKey,
                                const std::string& buttonName = "");
// A caption for a button built otherwise: fills the button, shrinks to fit it and reads on its colour.
engine::ui::Node Caption(const std::string& text);
// A root canvas above or below the others that needs no camera.
engine::ui::Node OverlayCanvas(const std::string& name, int sortingOrder);

// A stretched root, a dimmed backdrop group that catches taps ("Bg") and a content panel group that takes
// touches once the popup has shown ("Content").
struct PopupParts {
    engine::ui::Node root;
    engine::ui::Node content;
    engine::CanvasGroup* backdropGroup;
    engine::CanvasGroup* contentGroup;
};
PopupParts PopupFrame(const std::string& name, float width, float height);

}  // namespace FrameUi
