// The UI effects as they write the meshes and move their objects, and the market button's red dot and
// pulse as the lot drives them.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/ComImageGradient.h"
#include "game/frame/ComMoveBg.h"
#include "game/frame/ComParse.h"
#include "game/frame/ComParticleAutoPlay.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameBtnAnimControl.h"
#include "game/frame/GameEiffectControl.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/TextGradient.h"
#include "game/frame/TextWriterTool.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/market/GameCurViewItem.h"
#include "game/state/GameData.h"
#include "tests/game/TutorialDone.h"

namespace ui = engine::ui;
using engine::Color32;
using engine::testing::Harness;

namespace {

// The two ends of the text gradient as the mesh stores them, in 8-bit channels.
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Puts the label on a canvas of its own, so a test can call this more than once. The scene owns
// the returned text, and a Harness must be alive.
engine::Text* MakeText(const std::string& s) {
    ui::Node canvas = FrameUi::OverlayCanvas("Canvas", 0);
    ui::Node text = ui::Text("Label", s, 30).Size(400, 60);
    canvas.Add(text);
    return text.Get<engine::Text>();
}

// Builds an object whose child holds the particles, so components on the root have to search below
// themselves. It serves both directly and as a resource template.
engine::GameObject* MakeEffect() {
    auto* root = engine::GameObject::Create("Effect");
    auto* p = engine::GameObject::Create("Sparks", root->transform())->AddComponent<engine::ParticleSystem>();
    // Off, so that when the particles play, the code under test has started them.
    p->playOnAwake = false;
    p->loop = false;
    p->rateOverTime = 0;
    p->burstCount = 5;
    // A single burst of 0.2 s without looping ends well before the half-second replay, which makes
    // a new start visible in time().
    p->duration = 0.2f;
    p->startLifetime = 0.3f;
    return root;
}

}  // namespace

TEST(UiEffectsTest, TheTextGradientStepsFromCharacterToCharacterAndASpaceUsesItsStep) {
    Harness h;
    engine::Text* text = MakeText("AB D");
    // The first two colours are the start and the end of the run. The two white ones must not turn
    // up in any vertex.
    text->SetColorGradient({engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 1), engine::Color::white(), engine::Color::white()});
    text->gameObject()->AddComponent<TextGradient>();
    h.Step(2);
    const engine::TextInfo& info = text->textInfo();
    ASSERT_EQ(info.characterCount, 4);
    const auto& colors = info.meshInfo[0].colors32;
    // vertexIndex is the first of a character's four vertices. Corners 0 and 1 are its left edge,
    // 2 and 3 its right. Only for visible characters, so the space is left out below.
    auto at = [&](int character, int corner) { return colors[static_cast<size_t>(info.characterInfo[character].vertexIndex + corner)]; };
    EXPECT_EQ(at(0, 0), kRed);
    EXPECT_EQ(at(0, 1), kRed);
    // Four characters give steps of a quarter. After one step red is 255 * 0.75 = 191 and blue 255
    // * 0.25 = 64, and the next character's left edge starts with the same colour, so no seam
    // shows.
    EXPECT_EQ(at(0, 2), (Color32{191, 0, 64, 255}));
    EXPECT_EQ(at(1, 0), (Color32{191, 0, 64, 255}));
    EXPECT_EQ(at(1, 3), (Color32{128, 0, 128, 255}));
    EXPECT_FALSE(info.characterInfo[2].isVisible);
    // The space runs from two steps to three, so D begins at three quarters: red 64, blue 191.
    EXPECT_EQ(at(3, 0), (Color32{64, 0, 191, 255})) << "the space used up its step";
    EXPECT_EQ(at(3, 2), kBlue);
    EXPECT_EQ(at(3, 3), kBlue);
    // What is drawn carries the colours.
    EXPECT_EQ(text->mesh().vertices[static_cast<size_t>(info.characterInfo[3].vertexIndex + 2)].color, kBlue);

    // An empty text has nothing to colour.
    engine::Text* empty = MakeText("");
    empty->gameObject()->AddComponent<TextGradient>()->ApplyGradient();
    EXPECT_EQ(empty->textInfo().characterCount, 0);
}

TEST(UiEffectsTest, TheTypewriterCutsTheMeshAndEachRebuildSaysWhetherAllIsShown) {
    Harness h;
    engine::Text* text = MakeText("Hello");
    auto* writer = text->gameObject()->AddComponent<TextWriterTool>();
    writer->Init(0, 5);
    // Far past the five characters, which simply shows them all.
    writer->SetIndex(999);
    // The cut is made when the mesh is rebuilt, so Finished and the index count are read after a
    // frame.
    h.Step(1);
    EXPECT_TRUE(writer->Finished);
    // Two triangles, or six indices, for each character: 5 * 6 = 30, and 2 * 6 = 12 once cut to
    // two.
    EXPECT_EQ(text->mesh().indices.size(), 30u);
    writer->SetIndex(2);
    h.Step(1);
    EXPECT_FALSE(writer->Finished) << "cut back, the text is not finished any more";
    EXPECT_EQ(text->mesh().indices.size(), 12u);
    writer->SetIndex(5);
    h.Step(1);
    EXPECT_TRUE(writer->Finished);
}

TEST(UiEffectsTest, TheImageGradientRunsBottomToTopAndAFlatMeshTakesTheBottomColour) {
    Harness h;
    ui::Node canvas = FrameUi::OverlayCanvas("Canvas", 0);
    // No colours are set, so the expectations rest on the component's defaults: black at the
    // bottom, white at the top.
    ui::Node tall = ui::Image("Tall").Size(100, 100).With<ComImageGradient>();
    ui::Node flat = ui::Image("Flat").Size(100, 0).With<ComImageGradient>();
    canvas.Add(tall).Add(flat);
    h.Step(1);
    for (const auto& v : tall.Get<engine::Image>()->mesh().vertices)
        EXPECT_EQ(v.color, v.position.y > 0 ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 255));
    const auto& flatMesh = flat.Get<engine::Image>()->mesh().vertices;
    // Without vertices the loop below would pass without checking anything. With height 0 all of
    // them share one y, so there is no range to spread the gradient over.
    ASSERT_FALSE(flatMesh.empty());
    for (const auto& v : flatMesh) EXPECT_EQ(v.color, Color32(0, 0, 0, 255));
}

TEST(UiEffectsTest, TheBackgroundDriftsAndWrapsToTheFarSideAlongItsDirection) {
    Harness h;
    const struct {
        glm::vec3 dir;
        // Movement in one frame at 60 frames a second: ten units a second for each unit of
        // MoveDir's length. The direction is not normalised, so {3, 0, 0} drifts three times as
        // fast.
        float perFrame;
    } cases[] = {{{1, 0, 0}, 10.0f / 60.0f}, {{3, 0, 0}, 30.0f / 60.0f}};
    for (const auto& c : cases) {
        auto* bg = engine::GameObject::Create("Bg")->AddComponent<ComMoveBg>();
        bg->MoveDir = c.dir;
        bg->LimitRect = {-20, 20};
        h.Step(1);
        float x = bg->transform()->localPosition().x;
        int wraps = 0;
        // Four seconds. At 10 units a second the object covers 40: it wraps once at 20 and then
        // gets back to about 0. At 30 it covers 120 and wraps near 20, 60 and 100.
        for (int i = 0; i < 240; ++i) {
            h.Step(1);
            const float now = bg->transform()->localPosition().x;
            // The drift is towards positive x, so a smaller x can only be a wrap.
            if (now < x) {
                ++wraps;
                // It lands exactly on the far limit; the distance by which it passed the near one
                // is not carried over.
                EXPECT_FLOAT_EQ(now, -20.0f) << c.dir.x;
            } else {
                EXPECT_NEAR(now - x, c.perFrame, 1e-4f);
            }
            x = now;
            EXPECT_LE(std::abs(now), 20.0f);
        }
        EXPECT_GE(wraps, 1) << c.dir.x;
        EXPECT_LE(wraps, c.dir.x > 1 ? 4 : 1) << "no wrap every frame";
        // The next case starts with a new object at the origin.
        engine::Destroy(bg->gameObject());
    }
}

TEST(UiEffectsTest, TheParticleReplayPlaysEveryHalfSecondAndAtOnceWhenEnabled) {
    Harness h;
    engine::GameObject* root = MakeEffect();
    auto* replay = root->AddComponent<ComParticleAutoPlay>();
    h.Step(2);
    auto* particles = root->GetComponentInChildren<engine::ParticleSystem>();
    // No target was assigned, so the component found the particles in its child by itself.
    ASSERT_EQ(replay->TargetParticle.Get(), particles);
    EXPECT_TRUE(particles->isPlaying());
    h.Advance(0.4);
    // A finished burst keeps its time near 0.2 and does not run on.
    EXPECT_GT(particles->time(), 0.19f) << "a burst of 0.2 s, over by now";
    h.Advance(0.2);
    // At about 0.6 s the replay of 0.5 s is some 0.1 s old.
    EXPECT_LT(particles->time(), 0.15f) << "played again at 0.5 s";
    // Now at about 0.9 s, when that burst is over and the next is not due before 1.0 s. A time
    // near zero after the switch can therefore only come from enabling.
    h.Advance(0.3);
    root->SetActive(false);
    root->SetActive(true);
    h.Step(1);
    EXPECT_LT(particles->time(), 0.05f) << "enabled again, it plays at once";

    engine::LogCapture log;
    engine::GameObject::Create("NoParticles")->AddComponent<ComParticleAutoPlay>();
    // Long enough for two replays, so a message repeated with each one would be counted.
    h.Advance(1.0);
    EXPECT_EQ(log.Count("ComParticleAutoPlay"), 1) << "said once, then nothing to play";
}

TEST(UiEffectsTest, ATimedEffectPlaysSixUnitsUpAndIsKeptSwitchedOffAfterwards) {
    Harness h;
    // Registers the builder under a path, so that GetEffect and Create can make the effect without
    // an asset.
    engine::Resources::RegisterTemplate("_Effect/UiEffectsTest", MakeEffect);
    GameEiffectControl* fx = GameEiffectControl::GetEffect("_Effect/UiEffectsTest", nullptr, {1, 2, 3}, 0.5f);
    ASSERT_NE(fx, nullptr);
    // Shows after the effect's time is up that the object still exists and was not destroyed.
    engine::Ref<GameEiffectControl> kept(fx);
    auto* particles = fx->GetComponentInChildren<engine::ParticleSystem>();
    // The height 2 is raised by 6 to 8; x and z stay as given.
    EXPECT_EQ(fx->transform()->position(), glm::vec3(1, 8, 3));
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(fx->InUse);
    // Just short of the 0.5 s life; the next 0.1 s takes it past the end.
    h.Advance(0.45);
    EXPECT_TRUE(fx->InUse);
    h.Advance(0.1);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(fx->InUse);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    EXPECT_FALSE(particles->isEmitting());
    // Takes the same switched-off object into use again: it becomes active, and the six units are
    // added to the new position.
    fx->StarUse({0, 0, 0}, 1.0f);
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    EXPECT_EQ(fx->transform()->position(), glm::vec3(0, 6, 0));

    auto* parent = engine::GameObject::Create("Parent");
    // Away from the origin, so a height set in world space would not pass for a local one.
    parent->transform()->SetPosition({5, 0, 0});
    // Create differs from GetEffect: it sets the given height of 1.5 locally under the parent,
    // stores the life of 2 s and leaves the particles still.
    GameEiffectControl* made = GameEiffectControl::Create("_Effect/UiEffectsTest", parent->transform(), 2.0f, 1.5f);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->localPosition(), glm::vec3(0, 1.5f, 0));
    EXPECT_FLOAT_EQ(made->lifeTimer, 2.0f);
    EXPECT_FALSE(made->GetComponentInChildren<engine::ParticleSystem>()->isPlaying());

    engine::LogCapture log;
    EXPECT_EQ(GameEiffectControl::GetEffect("_Effect/Missing", nullptr, {}, 0.5f), nullptr);
    EXPECT_EQ(GameEiffectControl::Create("_Effect/Missing", nullptr, 0.5f, 0), nullptr);
    // One message from each of the two failed calls, and both return null.
    EXPECT_EQ(log.Count("_Effect/Missing"), 2);
    // Takes the path out again, so it does not stay registered past this test.
    engine::Resources::Unregister("_Effect/UiEffectsTest");
}

TEST(UiEffectsTest, ParsingGivesZeroForWhatIsNotANumber) {
    EXPECT_EQ(ComParse::PercentToInt("35%"), 35);
    // Percent signs are dropped wherever they stand, and the digits left over are read as one
    // number.
    EXPECT_EQ(ComParse::PercentToInt("%4%2"), 42);
    EXPECT_EQ(ComParse::PercentToInt("abc"), 0);
    EXPECT_FLOAT_EQ(ComParse::ToFloat("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(ComParse::ToFloat("two"), 0.0f);
}

namespace {

class MarketButton : public ::testing::Test {
protected:
    MarketButton()
        : h_({},
             [](engine::Runtime& rt) {
                 test_player::TutorialDone();
                 GameScenes::Boot(rt);
             }),
          ui_(h_) {
        // EXPECT and not ASSERT, because a constructor cannot use ASSERT's return. A failed start
        // shows up again in the tests, which first check button_.
        EXPECT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        EXPECT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn));
        EXPECT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
        h_.Step(2);
        // Other objects may carry the same component, so the button is picked by its object's
        // name.
        for (auto* b : engine::FindObjectsOfType<GameBtnAnimControl>())
            if (b->gameObject()->name() == "RecycleCarBtn") button_ = b;
    }
    // Raises the event first, so the button works out its dot from the current data; reading alone
    // would give the state of the last event.
    bool Dot() {
        GameBtnAnimControl::RedPointAc.Raise();
        return button_->RedPointShown();
    }
    Harness h_;
    engine::testing::UiDriver ui_;
    GameBtnAnimControl* button_ = nullptr;
};

}  // namespace

TEST_F(MarketButton, TheRedDotShowsFromLevelTwoWhileAnOpenStageIsNew) {
    ASSERT_NE(button_, nullptr);
    EXPECT_FALSE(Dot()) << "level 1";
    // The amount that brings the player to level 2, where the dot may show for the first time.
    JubKeys::SetCurrency(JubKeys::PopKey, 460);
    EXPECT_TRUE(Dot()) << "level 2 opens a chapter of new stages";

    // Seen, the stages of the open chapters raise no dot.
    GameData& data = GameData::Instance();
    std::shared_ptr<CurGLD> locked;
    for (const auto& [index, row] : data.AllCurGLDOder) {
        // Groups above 2 are skipped and keep their new mark. That the dot still goes out shows
        // that chapters not yet open do not count.
        if (row->CurGroupID > 2) continue;
        GameCurViewItem::SetNew(row->index, false);
        // Ends up as the last row visited, a stage of an open chapter that the next part can lock.
        locked = row;
    }
    EXPECT_FALSE(Dot());
    // A new stage that must be unlocked raises it only once unlocked.
    ASSERT_NE(locked, nullptr);
    GameCurViewItem::SetNew(locked->index, true);
    // The pointer shares the row with the table, so this changes the data the button reads. New
    // but locked, the stage raises no dot until SetUnLock.
    locked->LockType = 1;
    EXPECT_FALSE(Dot());
    GameCurViewItem::SetUnLock(locked->index, true);
    EXPECT_TRUE(Dot());
}

TEST_F(MarketButton, TheLotSwitchesThePulseAndATipBubbleStopsIt) {
    ASSERT_NE(button_, nullptr);
    ASSERT_TRUE(GameCarsSellManager::Instance);
    GameCarsSellManager::Instance->BuyBtnState();
    EXPECT_TRUE(button_->Animating());
    // Far enough into the pulse for the scale to have left 1 clearly.
    h_.Advance(0.25);
    EXPECT_GT(button_->transform()->localScale().x, 1.02f) << "it pulses";

    GameCarPortBdTag* port = nullptr;
    // Keeps the first port found; which one it is does not matter.
    for (auto* tag : engine::FindObjectsOfType<GameCarPortBdTag>()) port = port ? port : tag;
    ASSERT_NE(port, nullptr);
    port->SellTip();
    EXPECT_TRUE(port->HasTip());
    EXPECT_FALSE(button_->Animating());
    // Stopped in the middle of a pulse, the button must go back to its exact size and not stay
    // enlarged.
    EXPECT_EQ(button_->transform()->localScale(), glm::vec3(1.0f));
    // The same call started the pulse above; with a tip showing it must leave it off.
    GameCarsSellManager::Instance->BuyBtnState();
    EXPECT_FALSE(button_->Animating()) << "a port still shows its tip";
}
