#pragma once
// Registers every template, picture and texture of the phone and its chats, once per process.

struct MessagesTemplates {
    static void Register();
};
