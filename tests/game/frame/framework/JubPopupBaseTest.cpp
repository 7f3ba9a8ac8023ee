/*
 * Plays popups through their life: opened by the dialog manager, shown with an animation, closed
 * by the back key or an event, and destroyed after animating out. The fixture registers code-built
 * templates and sets up the back service and the dialog manager that the popups work with. Tests
 * move time past the 0.3 s animation when they need a popup fully shown or gone.
 */
#include "game/frame/framework/JubPopupBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/framework/JubBackEventService.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"

namespace {

constexpr const char* kPopupPath = "_Popup/FramePopupTestPopup";
constexpr const char* kConfirmPath = "_Popup/FramePopupTestConfirm";

engine::GameObject* UiObject(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>()->Stretch();
    return go;
}

// A popup template as the game's are made: a stretched root, a backdrop group with an image and a
// content group that takes touches only once shown.
template <class P>
engine::GameObject* BuildPopup(const std::string& key) {
    // The root gets no parent here; the dialog manager places the popup when it creates it.
    auto* root = UiObject(key, nullptr);
    auto* bg = UiObject("Bg", root->transform());
    bg->AddComponent<engine::Image>();
    auto* content = UiObject("Content", root->transform());
    auto* group = content->AddComponent<engine::CanvasGroup>();
    // Starts off so that a test can see the popup itself switch touches on once it is shown.
    group->blocksRaycasts = false;
    auto* popup = root->AddComponent<P>();
    popup->popupKey = key;
    popup->bgCanvas.Reset(bg->AddComponent<engine::CanvasGroup>());
    popup->scaleParent.Reset(group);
    return root;
}

class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::RegisterTemplate(kPopupPath, [] { return BuildPopup<JubPopupBase>("TestPopup"); });
        engine::Resources::RegisterTemplate(kConfirmPath,
                                            [] { return BuildPopup<JubConfirmPopup>("Confirm"); });
        engine::GameObject::Create("Services")->AddComponent<JubBackEventService>();
        auto* uiRoot = UiObject("UiRoot", nullptr);
        uiRoot->AddComponent<JubDialogManager>()->uiParent.Reset(uiRoot->transform());
        // The address of closedKeys_ identifies this handler. The handler captures the fixture, so
        // TearDown has to remove it before the fixture is gone.
        JubEvents::popupClosedEvent.Add(&closedKeys_,
                                        [this](const std::string& k) { closedKeys_.push_back(k); });
    }
    void TearDown() override { JubEvents::popupClosedEvent.Remove(&closedKeys_); }

    // One frame runs before returning, so the popup has started but is still animating in; a test
    // that needs it fully shown must advance further.
    template <class P = JubPopupBase>
    P* Open(const char* path = kPopupPath) {
        auto* p = JubDialogManager::CreatePopup<P>(path);
        h_.Step();
        return p;
    }
    void Back() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        h_.Step(2);
    }
    size_t OpenCount() const { return JubDialogManager::Instance->existPopupList.size(); }

    engine::testing::Harness h_;
    std::vector<std::string> closedKeys_;
};

}  // namespace

TEST_F(PopupFixture, BackWhileShowingIsConsumedAndClosingWaitsForDestruction) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->AnimTime(), 0.3f);
    EXPECT_FLOAT_EQ(popup->bgCanvas->GetComponent<engine::Image>()->color().a, 230.0f / 255.0f);

    // Only one frame has passed since opening, so this press falls inside the 0.3 s show
    // animation. It is used up without closing the popup and is not saved for later.
    Back();
    h_.Advance(0.5);
    EXPECT_TRUE(popup->handleBackEvent) << "the early back press closed nothing";
    EXPECT_TRUE(popup->scaleParent->blocksRaycasts);

    // The popup is fully shown now, so this press starts the closing animation. The list entry and
    // the closed event wait for its end, which the 0.35 s below covers.
    Back();
    EXPECT_TRUE(JubDialogManager::hasPopup()) << "still listed while it animates out";
    h_.Advance(0.35);
    EXPECT_FALSE(JubDialogManager::hasPopup());
    EXPECT_EQ(closedKeys_, (std::vector<std::string>{"TestPopup"}));
}

TEST_F(PopupFixture, BackClosesTheNewerAndBaseClosePopClosesAll) {
    auto* older = Open();
    auto* newer = Open();
    // These references turn false once their object is destroyed, which a raw pointer could not
    // show.
    engine::Ref<JubPopupBase> olderRef(older), newerRef(newer);
    h_.Advance(0.4);

    Back();
    h_.Advance(0.4);
    EXPECT_TRUE(olderRef);
    EXPECT_FALSE(newerRef);
    EXPECT_EQ(OpenCount(), 1u);

    Open();
    h_.Advance(0.4);
    EXPECT_EQ(OpenCount(), 2u);
    // One event closes both open popups, unlike the back key above, which took only the newer.
    JubEvents::uiButtonClickEvent.Raise(JubPopupBase::BaseClosePop);
    h_.Advance(0.4);
    EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(PopupFixture, RemoveClosedEventClosesOnlyFullyShownPopups) {
    engine::Ref<JubPopupBase> shown(Open());
    h_.Advance(0.4);
    // This one is a single frame old when the event is raised, so it is still animating in and
    // must survive.
    engine::Ref<JubPopupBase> showing(Open());
    JubEvents::removeClosedEvent.Raise();
    h_.Advance(0.4);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(showing);
}

TEST_F(PopupFixture, ConfirmReportsItsChoiceWhenDestroyed) {
    struct Case {
        const char* what;
        const char* clicked;  // nullptr: closed by the back key
        bool confirmed;
        int result;
    };
    const Case cases[] = {
        {"back", nullptr, false, 0},
        {"yes", JubConfirmPopup::YesBtn, true, 1},
        {"no", JubConfirmPopup::NoBtn, false, -1},
    };
    for (const auto& c : cases) {
        auto* confirm = Open<JubConfirmPopup>(kConfirmPath);
        ASSERT_NE(confirm, nullptr);
        // Both results start at values the case does not expect, so a callback that never runs
        // fails the checks.
        bool confirmed = !c.confirmed;
        int result = 99;
        confirm->resAc = [&](bool v) { confirmed = v; };
        confirm->ClickBtnAc = [&](int v) { result = v; };
        h_.Advance(0.4);
        if (c.clicked) {
            // The click only picks the answer; the event raised next closes the popup, and the
            // callbacks report once it is destroyed. Closing with the back key leaves the answer
            // unpicked, which gives false and 0.
            confirm->ClickChildBtn(c.clicked);
            JubEvents::uiButtonClickEvent.Raise(JubPopupBase::BaseClosePop);
        } else {
            Back();
        }
        // Longer than the 0.3 s closing animation, so the popup is destroyed before the results
        // are read.
        h_.Advance(0.4);
        EXPECT_EQ(confirmed, c.confirmed) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_FALSE(JubDialogManager::hasPopup()) << c.what;
    }
}

TEST_F(PopupFixture, MissingTemplatesGiveNamedEmptyObjects) {
    // CreatePopup gives null for a missing template, while CreateNewDialog gives an object whose
    // name tells an empty path from a path that loads nothing. Neither kind is counted as an open
    // popup.
    EXPECT_EQ(JubDialogManager::CreatePopup<JubPopupBase>("_Popup/NoSuchPopup"), nullptr);
    EXPECT_EQ(JubDialogManager::CreateNewDialog("")->name(), JubDialogManager::PathIsNull);
    EXPECT_EQ(JubDialogManager::CreateNewDialog("_Popup/NoSuchPopup")->name(),
              JubDialogManager::PrefabIsNull);
    EXPECT_FALSE(JubDialogManager::hasPopup());
    h_.Step(2);
}

TEST_F(PopupFixture, UnlistedPopupsDoNotCount) {
    JubDialogManager::CreateNewDialog(kPopupPath, false, false);
    h_.Step();
    EXPECT_FALSE(JubDialogManager::hasPopup());
    // Only the second argument differs from the call above: it puts the popup at the scene root,
    // and there the request not to list it has no effect.
    auto* go = JubDialogManager::CreateNewDialog(kPopupPath, true, false);
    EXPECT_EQ(go->transform()->parent(), nullptr);
    EXPECT_TRUE(JubDialogManager::hasPopup()) << "a popup at the scene root is always listed";
}
