// The viewer scene `./play` photographs: a worn car and the same car repaired look different on screen.

#include <gtest/gtest.h>

#include "engine/render/Rendering.h"
#include "game/repair/GameCarViewer.h"
#include "tests/game/repair/CarTestSupport.h"

namespace {

// Opens the viewer with the given look, steps frames until its car handler reports Inited, then
// renders the screen after two more frames. The viewer is looked up again in each polled frame
// because it, its handler and the finished car may appear in different frames.
std::shared_ptr<engine::Texture2D> Shot(car_test::CarApp& app, const std::string& type,
                                        GameCarViewer::Look look) {
    std::string error;
    EXPECT_TRUE(GameCarViewer::Open(type, look, error)) << error;
    GameCarViewer* viewer = nullptr;
    app.harness().StepUntil([&] {
        viewer = engine::FindObjectOfType<GameCarViewer>();
        return viewer && viewer->Handler && viewer->Handler->Inited();
    });
    app.harness().Step(2);
    return engine::Rendering::RenderScreen();
}

TEST(GameCarViewerTest, AWornAndARepairedCarLookDifferent) {
    car_test::CarApp app;
    const auto worn = Shot(app, "1009000", GameCarViewer::Look::Worn);
    const auto washed = Shot(app, "1009000", GameCarViewer::Look::Washed);
    const auto repaired = Shot(app, "1009000", GameCarViewer::Look::Repaired);
    // Three shots opened the viewer three times. One survivor means an earlier viewer does not
    // linger for the lookup in Shot to pick up.
    EXPECT_EQ(engine::FindObjectsOfType<GameCarViewer>().size(), 1u);
    const int pixels = worn->width() * worn->height();
    // Worn against repaired must change more than 2 percent of the screen; washed against repaired
    // needs just over 100 pixels.
    EXPECT_GT(car_test::CountDiffering(*worn, *repaired), pixels / 50);
    EXPECT_GT(car_test::CountDiffering(*washed, *repaired), 100);
    // The last shot was the repaired look, so the remaining viewer's car must be clear.
    EXPECT_TRUE(engine::FindObjectOfType<GameCarViewer>()->Car->IsClear());

    std::string error;
    EXPECT_FALSE(GameCarViewer::Open("999", GameCarViewer::Look::Worn, error));
    EXPECT_NE(error.find("999"), std::string::npos);
    GameCarViewer::Look look;
    EXPECT_TRUE(GameCarViewer::ParseLook("washed", look));
    EXPECT_EQ(look, GameCarViewer::Look::Washed);
    EXPECT_FALSE(GameCarViewer::ParseLook("shiny", look));
}

}  // namespace
