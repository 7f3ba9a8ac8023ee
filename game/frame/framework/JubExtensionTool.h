#pragma once
// Helpers on the engine's objects that lists and slots share.

namespace engine {
class Transform;
}

class JubExtensionTool {
public:
    JubExtensionTool() = delete;

    // Detaches every child and destroys it. The transform is empty at once, so a list can be refilled and
    // counted in the same frame; the objects themselves go at the end of the frame.
    static void RemoveAllChildren(engine::Transform* pTrans);
};
