/*
 * Drives the back-key service with stub listeners that write their names to a shared list, so a
 * test can compare the order of asking with the order it expects. A test registers listeners,
 * clears the list, triggers the walk by a direct call or a simulated Escape press, and compares.
 * The last test checks instead that one service instance remains.
 */
#include "game/frame/framework/JubBackEventService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

namespace {

// Shared by the whole file and not reset by the harness, so a test has to clear it just before the
// walk it checks.
std::vector<std::string> g_asked;

// A listener that records being asked and answers as configured; may unregister another on its turn.
class Listener : public IBackEventLister {
public:
    Listener(std::string name, bool takes) : name_(std::move(name)), takes_(takes) {}
    IBackEventLister* removeOnAsk = nullptr;
    bool ProcessBackKeyEvent() override {
        g_asked.push_back(name_);
        // The name is already recorded here, so the listener doing the removal still shows up in
        // the list.
        if (removeOnAsk) JubBackEventService::Instance->RemoveListener(removeOnAsk);
        return takes_;
    }

private:
    std::string name_;
    bool takes_;
};

JubBackEventService* MakeService() {
    return engine::GameObject::Create("Services")->AddComponent<JubBackEventService>();
}

}  // namespace

TEST(JubBackEventServiceTest, OffersTheKeyNewestFirstUntilOneTakesIt) {
    engine::testing::Harness h;
    auto* service = MakeService();
    Listener controller("controller", true), room("room", false), older("older", true), newer("newer", true);

    struct Case {
        const char* what;
        std::vector<Listener*> listeners;  // in registration order
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"empty list", {}, {}},
        {"two popups: only the newer", {&controller, &older, &newer}, {"newer"}},
        {"a screen that passes goes on to the controller", {&controller, &room}, {"room", "controller"}},
    };
    for (const auto& c : cases) {
        g_asked.clear();
        for (auto* l : c.listeners) service->AddListener(l);
        service->ProcessBackEvent();
        EXPECT_EQ(g_asked, c.asked) << c.what;
        // Being asked does not unregister a listener, so each case takes its own out again;
        // otherwise they would be asked in the next case too.
        for (auto* l : c.listeners) service->RemoveListener(l);
        EXPECT_EQ(service->ListenerCount(), 0u) << c.what;
    }
}

TEST(JubBackEventServiceTest, ListenerRemovedDuringTheWalkIsNotAsked) {
    engine::testing::Harness h;
    auto* service = MakeService();
    Listener first("first", true), second("second", false), third("third", false);
    third.removeOnAsk = &second;
    service->AddListener(&first);
    service->AddListener(&second);
    service->AddListener(&third);
    g_asked.clear();
    service->ProcessBackEvent();
    // The newest, third, is asked first, removes second and passes. The walk then skips second and
    // reaches first, which takes the key.
    EXPECT_EQ(g_asked, (std::vector<std::string>{"third", "first"}));
}

TEST(JubBackEventServiceTest, DuplicateRegistrationsAndTheEscapeKey) {
    engine::testing::Harness h;
    auto* service = MakeService();
    Listener popup("popup", false);
    service->AddListener(&popup);
    service->AddListener(&popup);
    service->RemoveListener(&popup);
    // Two adds and one removal leave 1: a repeated registration is kept, and a removal takes out a
    // single entry.
    EXPECT_EQ(service->ListenerCount(), 1u);

    // The key goes down for one frame: asked once.
    g_asked.clear();
    engine::Input::PressKey(engine::KeyCode::Escape);
    h.Step(3);
    EXPECT_EQ(g_asked, (std::vector<std::string>{"popup"}));
    service->RemoveListener(&popup);
}

TEST(JubBackEventServiceTest, SecondServiceRemovesItself) {
    engine::testing::Harness h;
    auto* first = MakeService();
    MakeService();
    h.Step();
    EXPECT_EQ(JubBackEventService::Instance.Get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<JubBackEventService>().size(), 1u);
}
