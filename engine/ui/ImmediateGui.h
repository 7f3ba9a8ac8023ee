#pragma once
// The least immediate-mode GUI: inside OnGUI a component leaves vertical space and draws labels top
// down from the top left, in the default style. A frame's pass is kept from the end of that frame until
// the end of the next, for the screenshot painter and the terminal front end.
//
//   void Console::OnGUI() { engine::GUILayout::Space(100); engine::GUILayout::Label("hello"); }

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

struct GuiLabel {
    std::string text;
    // Top edge and height in screen pixels, from the top of the screen.
    float top = 0.0f;
    float height = 0.0f;
};

class ImmediateGui : public RuntimeModule {
public:
    static constexpr float LineHeight = 22.0f;

    static ImmediateGui& Get() { return Runtime::Current().Module<ImmediateGui>(); }

    void Space(float pixels) { cursor_ += pixels; }
    void Label(std::string text);
    // The labels of the last finished pass, in drawing order.
    const std::vector<GuiLabel>& labels() const { return labels_; }

    // A new pass begins with drawing, just before the OnGUI hooks run, and is finished with the frame.
    void OnDraw() override;
    void OnFrameEnd() override;

private:
    std::vector<GuiLabel> labels_;
    std::vector<GuiLabel> pass_;
    float cursor_ = 0.0f;
};

struct GUILayout {
    static void Space(float pixels) { ImmediateGui::Get().Space(pixels); }
    static void Label(std::string text) { ImmediateGui::Get().Label(std::move(text)); }
};

}  // namespace engine
