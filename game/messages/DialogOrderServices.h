#pragma once
// What the chat asks of the lot, the task controller and the main controller, in one place.

#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}
class MessageItem;

class DialogOrderServices {
public:
    struct Delayed {
        std::string id;
        double seconds = 0;
    };

    // The UI event system on or off (every touch on the UI).
    static void SetInputEnabled(bool pEnabled);
    static bool InputEnabled();
    // One delayed story message through the main controller; a later one replaces a pending one. The last
    // one asked for is kept for the tests.
    static void AddDelayMessage(const std::string& pId, double pSeconds);
    static Delayed LastDelayMessage();
    // The price-drop countdown restarts from the main controller.
    static void ResetPriceOffCountdown();
    // Starts the timed car sale of an accepted price-drop message.
    static void SetSaletTask(const MessageItem& pMessage);
    static void CreateSaleBtn(const MessageItem& pMessage, engine::Transform* pParent, const glm::vec3& pWorldPos);
    static void DestroySaleBtn();
};
