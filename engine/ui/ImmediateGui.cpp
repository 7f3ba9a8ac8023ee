#include "engine/ui/ImmediateGui.h"

namespace engine {

void ImmediateGui::Label(std::string text) {
    labels_.push_back({std::move(text), cursor_, LineHeight});
    cursor_ += LineHeight;
}

void ImmediateGui::OnDraw() {
    labels_.clear();
    cursor_ = 0.0f;
}

}  // namespace engine
