#pragma once
// The chat popup of the customer messages. For now only what the other rooms need: the message of the
// chat that is running, and the entry through which every feature adds a customer message.

#include <memory>
#include <string>

#include "engine/core/Routine.h"

class MessageItem;

class ComDialogPopup {
public:
    static constexpr const char* NewMessageKey = "DialogHaveNewMessage";

    // Set while a chat runs; null otherwise.
    static std::shared_ptr<MessageItem> CurMessage;

    // Adds the customer message of a dialog group: an unknown id is dropped with a log line; otherwise the
    // message joins the list, the message file is written and the new-message flags are set.
    static void AddMessage(const std::string& group);
    // The score of the current dialog.
    static int TotalScore;

    // Completes the order of CurMessage once its work is done (the repair room and the refit screen run
    // it and wait for its end). Until the chat itself exists it only clears CurMessage.
    engine::Routine ProcessFinishTask();
};
