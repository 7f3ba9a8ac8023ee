#pragma once
// One line of a running chat. For now only what the option buttons need: a line's text with its
// random-text variant fixed for the chat.

#include <memory>
#include <string>

#include "engine/core/Component.h"

class DialogLine;

class ComDialogLineItem : public engine::Component {
public:
    static std::string GetDialogText(const std::shared_ptr<DialogLine>& pLine);
};
