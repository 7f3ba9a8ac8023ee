#pragma once
// The chat popup of the customer messages. For now only what the currency texts and the state need:
// the message of the chat that is running.

#include <memory>

#include "engine/core/Routine.h"

class MessageItem;

class ComDialogPopup {
public:
    // Set while a chat runs; null otherwise.
    static std::shared_ptr<MessageItem> CurMessage;

    // Completes the order of CurMessage once its work is done (the repair room and the refit screen run
    // it and wait for its end). Until the chat itself exists it only clears CurMessage.
    engine::Routine ProcessFinishTask();
};
