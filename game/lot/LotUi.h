#pragma once
// Building blocks of the lot's popup templates: a popup frame wired to its component, texts, buttons
// reporting to the popup, and rewarded-video buttons.

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"

class JubAdsBtnRv;
class JubPopupBase;

namespace LotUi {

void SetUp(JubPopupBase* popup, const std::string& name, const FrameUi::PopupParts& parts);

// The shared popup frame with the popup component on its root and its backdrop and content groups set.
template <class T>
std::pair<T*, FrameUi::PopupParts> Frame(const std::string& name, float width, float height) {
    FrameUi::PopupParts parts = FrameUi::PopupFrame(name, width, height);
    T* popup = parts.root.go()->template AddComponent<T>();
    SetUp(popup, name, parts);
    return {popup, parts};
}
engine::ui::Node Label(const std::string& name, const std::string& text, int size, float x, float y,
                       float width = 500.0f);
// A button labelled from the language files whose click calls the popup's ClickChildBtn(name); `busName` also goes on the bus (e.g. the
// base class's close).
engine::ui::Node ChildButton(JubPopupBase* popup, const std::string& name, const std::string& labelKey, float x,
                             float y, const std::string& busName = "");
void LogMissing(const std::string& path);
// The component of a template instantiated under `parent`; null, with a log line, when it is missing.
template <class T>
T* Instantiate(const char* path, engine::Transform* parent) {
    auto tpl = engine::Resources::Load<engine::Template>(path);
    if (!tpl) {
        LogMissing(path);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(tpl, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
// Lays the children out left to right, centred, `spacing` apart, by their widths: a row of a list item
// that would otherwise carry a layout group rebuilt every frame.
void PlaceInRow(engine::Transform* parent, float spacing);
// Stacks the children top down, `spacing` apart, and fits the parent's height to them: a long list that a
// layout group would measure again every frame. Writes only what changed.
void StackColumn(engine::Transform* parent, float spacing);
// Detaches and destroys every child, so a list rebuilt in the same frame finds only its new rows.
void ClearChildren(engine::Transform* parent);
engine::ui::Node RvButton(const std::string& name, const std::string& labelKey, float x, float y,
                          JubAdsBtnRv** out);

}  // namespace LotUi
