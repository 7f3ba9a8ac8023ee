/*
 * Text changes all go through Set, which filters the input, stops if nothing changed, updates the
 * display and then notifies if asked. Typing and backspace work only while focused, and ending the
 * edit raises onEndEdit once per focus.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine {

std::string InputField::Filter(const std::string& t) const {
    // Working on code points makes the limit count characters, not bytes.
    std::u32string in = TextLayout::DecodeUtf8(t), out;
    for (char32_t c : in) {
        if (c == U'\n' || c == U'\r') continue;
        const bool digit = c >= U'0' && c <= U'9';
        // A minus passes only as the first character kept: "-1-2" becomes "-12".
        if (contentType == ContentType::IntegerNumber && !(digit || (c == U'-' && out.empty()))) continue;
        if (contentType == ContentType::DecimalNumber && !(digit || c == U'.' || (c == U'-' && out.empty())))
            continue;
        // The range test must come first, as isalnum is undefined for values beyond unsigned char.
        if (contentType == ContentType::Alphanumeric && !(c < 128 && std::isalnum(static_cast<int>(c))))
            continue;
        out.push_back(c);
    }
    // Cutting after filtering keeps rejected characters from using up the limit.
    if (characterLimit > 0 && out.size() > static_cast<size_t>(characterLimit))
        out.resize(static_cast<size_t>(characterLimit));
    return TextLayout::EncodeUtf8(out);
}

void InputField::Set(const std::string& t, bool notify) {
    const std::string v = Filter(t);
    // Comparing the filtered value means a rejected keystroke raises no event.
    if (v == text_) return;
    text_ = v;
    Show();
    if (notify) onValueChanged.Raise(text_);
}

void InputField::SetText(const std::string& t) {
    Set(t, true);
}
void InputField::SetTextWithoutNotify(const std::string& t) {
    Set(t, false);
}

void InputField::Show() {
    if (Text* tc = textComponent.Get()) {
        tc->SetSupportRichText(false);
        tc->SetText(text_);
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable() && !readOnly) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    focused_ = false;
    onEndEdit.Raise(text_);
}

void InputField::Type(const std::string& chars) {
    if (focused_) SetText(text_ + chars);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    // Removing a single byte could leave a broken UTF-8 sequence.
    std::u32string u = TextLayout::DecodeUtf8(text_);
    u.pop_back();
    SetText(TextLayout::EncodeUtf8(u));
}

void InputField::Submit(const std::string& t) {
    ActivateInputField();
    // Still unfocused means activation was refused, so the text stays as it is.
    if (!focused_) return;
    SetText(t);
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == InputButton::Left) ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace engine
