#pragma once
// The chat popup of the customer messages. For now only what the currency texts and the state need:
// the message of the chat that is running.

#include <memory>

class MessageItem;

class ComDialogPopup {
public:
    // Set while a chat runs; null otherwise.
    static std::shared_ptr<MessageItem> CurMessage;
    // The score of the current dialog.
    static int TotalScore;
};
