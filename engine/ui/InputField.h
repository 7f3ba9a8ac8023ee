#pragma once
// A one-line text entry: a tap focuses it, typed text goes in (within the character limit), and ending
// the edit raises onEndEdit with the text. The text component shows the text, the placeholder shows
// while it is empty.

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    bool isFocused() const { return focused_; }

    void ActivateInputField();
    void DeactivateInputField();
    // Typing while focused (what the keyboard would send).
    void Type(const std::string& chars);
    void Backspace();
    // Focus, replace the text and end the edit, as a player filling the field does.
    void Submit(const std::string& t);

    void OnPointerClick(PointerEventData& data) override;
    void Start() override { Show(); }
    void OnDisable() override;

private:
    std::string Filter(const std::string& t) const;
    void Set(const std::string& t, bool notify);
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
