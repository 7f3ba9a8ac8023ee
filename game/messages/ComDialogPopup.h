#pragma once
// The chat popup of the customer messages. For now only what the currency texts and the state need:
// the message of the chat that is running.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/state/PartType.h"

class MessageItem;

class ComDialogPopup {
public:
    // Set while a chat runs; null otherwise.
    static std::shared_ptr<MessageItem> CurMessage;

    // Completes the order of CurMessage once its work is done (the repair room and the refit screen run
    // it and wait for its end). Until the chat itself exists it only clears CurMessage.
    engine::Routine ProcessFinishTask();

    // ---- Refit orders ----
    // The part type and, when set, the exact part a refit order asks for.
    static PartType RefitType;
    static std::string RefitId;
    // What the refit screen counted for the order "R_Modify_car".
    static int TotalScore;
    // Asks the running dialog whether the order "S_911" is done. Until the chat exists it ends after one
    // frame without an answer.
    static engine::Routine CheckDialogFinished(std::function<void(bool)> pAc);
};
