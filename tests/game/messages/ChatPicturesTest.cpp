// Chat pictures and the popups a chat opens: the car studio and its shared textures, the quiz result,
// the picture viewer, answer options and the end button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/ComBtnHandler.h"
#include "game/messages/ComCarCreateRT.h"
#include "game/messages/ComDialogLineItem.h"
#include "game/messages/ComDialogQuestionPopup.h"
#include "game/messages/ComDialogTexturePopup.h"
#include "game/messages/ConDialogSelectItem.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/EmojiTextManager.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/repair/GameCarHandler.h"
#include "tests/game/messages/MessagesTestSupport.h"

namespace {

using messages_test::PhoneGame;

// The type is set before Init, so that Init already runs on a car of that type. The car is made
// for a picture only and is not added to a message or the save here.
std::shared_ptr<CarData> NewCar(const std::string& type) {
    auto car = std::make_shared<CarData>();
    car->Type = type;
    car->Init(false);
    return car;
}

// A pixel counts when its red, green or blue differs at all from the background: against black,
// {0, 0, 1} counts. Alpha is ignored.
int CountPixelsUnlike(const engine::Texture2D& t, engine::Color32 background) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const auto c = t.GetPixel32(x, y);
            if (c.r != background.r || c.g != background.g || c.b != background.b) ++n;
        }
    return n;
}

// The id is the first value of the event, and events without values are passed over before that
// value is read. The log keeps growing, so a caller either uses an id of its own or compares two
// counts.
int InnerRvEvents(const std::string& id) {
    int n = 0;
    for (const auto& e : JubAnalysisManager::Sent())
        if (e.key == "Phone_message_inner_RV" && !e.values.empty() && e.values[0].second == id) ++n;
    return n;
}

// Opens car pictures and popups directly for most tests, and plays a whole chat only where the
// line around a picture matters.
class Chat : public PhoneGame {
protected:
    void SetUp() override { PlayToLot(); }

    // Returns once the car is set up and its picture is ready, so callers can read pixels and
    // angles straight away. It checks with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    ComCarCreateRT* Studio(const std::string& type, bool still, int backdrop = 1) {
        auto* view = ComCarCreateRT::Create(NewCar(type), backdrop, still);
        EXPECT_TRUE(view);
        EXPECT_TRUE(h_.StepUntil([view] { return view->CarHandler && view->CarHandler->Inited() && view->PictureReady(); }, 5.0));
        h_.Step(2);
        return view;
    }
    template <class P>
    P* Open(const char* path) {
        // The popup comes back before its opening has played, so callers set its fields first and
        // then advance the clock.
        auto* popup = JubDialogManager::CreatePopup<P>(path);
        EXPECT_TRUE(popup);
        return popup;
    }
};

// ---------------------------------------------------------------------------------------------------------
// The car studio

TEST_F(Chat, ViewsTakeTheFourSharedTexturesInTurnAndRenderTheCar) {
    // The index is static and carries over from earlier views. From 0, the five views take
    // textures 0, 1, 2, 3 and 0.
    ComCarCreateRT::CurRtIndex = 0;
    std::vector<ComCarCreateRT*> views;
    for (int i = 0; i < 5; ++i) views.push_back(Studio("1001000", true, i + 1));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(views[static_cast<size_t>(i)]->RtIndex, i % 4);
        // The place in the scene goes with the texture index, so the fifth view also stands where
        // the first one does.
        EXPECT_FLOAT_EQ(views[static_cast<size_t>(i)]->transform()->localPosition().x, ComCarCreateRT::PosX_Array[i % 4]);
    }
    EXPECT_EQ(views[4]->RenderTexture, views[0]->RenderTexture) << "the fifth view shares texture 0";
    EXPECT_FLOAT_EQ(views[4]->transform()->localPosition().x, -400.0f);
    // The backdrop number is i + 1, which makes 5 for the last view and gives the three-digit
    // name.
    EXPECT_TRUE(views[4]->transform()->Find("Scene_photo_005"));

    // The picture holds the car: far more than the plain backdrop colours.
    const auto& picture = views[1]->RenderTexture->color();
    EXPECT_EQ(picture.width(), ComCarCreateRT::RtSize);
    // views[1] is the only one of the five on its texture, so no other view draws over the picture
    // counted here.
    EXPECT_GT(CountPixelsUnlike(picture, {0, 0, 0, 255}), picture.width() * picture.height() / 4);
    // Compares addresses: Picture() hands out the shared texture itself, not a copy.
    EXPECT_EQ(views[1]->Picture().get(), &views[1]->RenderTexture->color());
}

TEST_F(Chat, ShadowsFollowTheTableAndOtherTypesKeepTheTemplates) {
    auto* listed = Studio("1003000", true);
    EXPECT_EQ(listed->ShadowTrans->localScale(), glm::vec3(0.79f, 1, 0.6f));
    EXPECT_EQ(listed->ShadowTrans->localPosition(), glm::vec3(-0.11f, 0, 0));
    auto* unlisted = Studio("1006000", true);
    // Reads the expected scale from a fresh instance of the prefab, so the test still holds if the
    // template's shadow is resized.
    const glm::vec3 templateScale = engine::Instantiate(engine::Resources::Load<engine::Template>(ComCarCreateRT::PrefabPath))
                                        ->GetComponent<ComCarCreateRT>()->ShadowTrans->localScale();
    EXPECT_EQ(unlisted->ShadowTrans->localScale(), templateScale);
}

TEST_F(Chat, HidingForAnOrderHidesEveryViewAndStillViewsKeepTheirAngle) {
    auto* still = Studio("1001000", true);
    auto* turning = Studio("1002000", false);
    const float yaw = turning->CamYaw->yaw;
    h_.Advance(1.0);
    // One second of turning equals RotateSpeed, within 1 for the steps at either end.
    EXPECT_NEAR(turning->CamYaw->yaw - yaw, turning->RotateSpeed, 1.0f);
    EXPECT_FLOAT_EQ(still->CamYaw->yaw, still->RecordEulr.y);
    // A still view has its orbit component switched off and rests at the recorded angle.
    EXPECT_FALSE(still->CamYaw->enabled());

    ComCarCreateRT::ShowHideAc.Raise(false);
    EXPECT_FALSE(still->gameObject()->activeSelf());
    EXPECT_FALSE(turning->gameObject()->activeSelf());
    ComCarCreateRT::ShowHideAc.Raise(true);
    EXPECT_TRUE(still->gameObject()->activeSelf());
    EXPECT_TRUE(turning->gameObject()->activeSelf());

    engine::Destroy(still->gameObject());
    // Destruction takes effect with the step. Raising the event before it could still reach the
    // destroyed view.
    h_.Step(1);
    // The other view was switched on again above, so its hiding shows that the event still works
    // after one listener has gone.
    ComCarCreateRT::ShowHideAc.Raise(false) ;
    EXPECT_FALSE(turning->gameObject()->activeSelf()) << "a destroyed view has left the event";
}

// A turning car is drawn only while its picture can be seen: not while its line is hidden or clipped
// away by the chat's mask, and again in the first frame it comes back, at the angle it has turned to.
TEST_F(Chat, ATurningCarOutOfSightIsNotDrawnAndIsDrawnAtOnceWhenSeenAgain) {
    ComDialogPopup::AddMessage("S_Fix_Jesko");
    OpenPhone();
    ComDialogMessageItem* entry = EntryOf("S_Fix_Jesko");
    ASSERT_TRUE(entry);
    ASSERT_TRUE(ui_.Tap(entry->ViewBtn.Get())) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable("ConDialogSelectItem_2"); }, 30.0));
    const auto* line = Phone()->LineItemDic.find("S_Fix_Jesko_1_3");
    ASSERT_TRUE(line && *line && (*line)->CarRt);
    ComCarCreateRT* view = (*line)->CarRt.Get();
    // The picture's frame is the parent of its image. Switching it off hides the picture without
    // touching the studio view.
    engine::GameObject* frame = (*line)->TextureImage->transform()->parent()->gameObject();
    // A reference to the live pixels, so later drawing shows through it.
    const auto& pixels = view->RenderTexture->color().raw();
    // Tells whether the picture was redrawn. It copies the pixels, lets time pass and compares;
    // because the car keeps turning, a redraw changes the pixels, while equal pixels mean that
    // nothing was drawn.
    auto turnedAndDrawn = [&](double seconds) {
        const auto before = pixels;
        const float yaw = view->CamYaw->yaw;
        h_.Advance(seconds);
        EXPECT_GT(view->CamYaw->yaw, yaw) << "the car turns whether seen or not";
        return pixels != before;
    };
    EXPECT_TRUE(view->Seen());
    EXPECT_TRUE(turnedAndDrawn(0.3));

    frame->SetActive(false);
    EXPECT_FALSE(view->Seen());
    EXPECT_FALSE(turnedAndDrawn(0.5));
    frame->SetActive(true);
    // A single frame is allowed, so a redraw that came one frame late would fail.
    EXPECT_TRUE(turnedAndDrawn(1.0 / 60.0)) << "drawn in the frame it shows again";

    // Scrolled far above the chat's clipped view.
    const glm::vec3 at = Phone()->DialogRoot->localPosition();
    // The line stays active here and is only moved out of the mask, which tests clipping apart
    // from hiding.
    Phone()->DialogRoot->SetLocalPosition(at + glm::vec3(0, 5000, 0));
    EXPECT_FALSE(view->Seen());
    EXPECT_FALSE(turnedAndDrawn(0.5));
    Phone()->DialogRoot->SetLocalPosition(at);
    EXPECT_TRUE(turnedAndDrawn(1.0 / 60.0));

    // The viewer shows the same picture over the hidden line.
    frame->SetActive(false);
    auto* viewer = Open<ComDialogTexturePopup>(ComDialogTexturePopup::PrefabPath);
    viewer->CarRt.Reset(view);
    h_.Advance(0.5);
    EXPECT_TRUE(view->Seen());
    EXPECT_TRUE(turnedAndDrawn(0.3));
}

// A still car picture is drawn a slice a frame while its line's typing indicator runs: it shows the
// frame the indicator ends, as a picture drawn at once would.
TEST_F(Chat, AStillCarPictureShowsAsItsTypingIndicatorEnds) {
    ComDialogPopup::AddMessage("R_Fix_wash");
    OpenPhone();
    ASSERT_TRUE(EntryOf("R_Fix_wash"));
    ASSERT_TRUE(ui_.Tap(EntryOf("R_Fix_wash")->ViewBtn.Get())) << ui_.last();
    const std::string typing = GameLocalization::Get("txt_chat_typing");
    // typed ends as the last frame with the indicator and shown as the first frame with the
    // picture; -1 means not yet.
    int64_t typed = -1, shown = -1;
    // At most 1200 frames, or 20 s at 60 a second, and it stops as soon as the picture shows.
    for (int f = 0; f < 60 * 20 && shown < 0; ++f) {
        h_.Step(1);
        const auto* line = Phone()->LineItemDic.find("R_Fix_wash_1_2");
        // Frames before this line exists are skipped, so the typing of another line before it is
        // not counted.
        if (!line || !*line) continue;
        if (Phone()->NameText->text().rfind(typing, 0) == 0) typed = engine::Time::frameCount();
        if ((*line)->TextureImage->transform()->parent()->gameObject()->activeSelf()) shown = engine::Time::frameCount();
    }
    ASSERT_GT(typed, 0) << "the line typed";
    ASSERT_GT(shown, 0) << "the picture showed";
    // With the indicator last seen in frame 500, the picture must show by frame 501.
    EXPECT_LE(shown - typed, 1) << "no wait for the picture after the typing";
}

// ---------------------------------------------------------------------------------------------------------
// The picture viewer and the quiz result

TEST_F(Chat, TheViewerTurnsTheCarOnADragAndClosesOnATap) {
    auto* view = Studio("1001000", true);
    auto* viewer = Open<ComDialogTexturePopup>(ComDialogTexturePopup::PrefabPath);
    viewer->CarRt.Reset(view);
    h_.Advance(0.5);
    // The viewer shows the studio's own texture, which is why turning the car there changes what
    // is seen.
    EXPECT_EQ(viewer->RawImage->texture().get(), &view->RenderTexture->color());

    // A drag of 200 pixels to the right, far enough not to be taken for the tap that closes the
    // viewer.
    ui_.Drag({384, 683}, {584, 683}, 0.3f);
    h_.Advance(0.5);
    EXPECT_NE(view->CamYaw->yaw, view->RecordEulr.y) << "half the drag turns the car";
    EXPECT_TRUE(JubDialogManager::hasPopup()) << "a drag does not close it";
    EXPECT_TRUE(view->AutoRotate);

    ui_.TapAt({384, 683});
    h_.Advance(0.5);
    EXPECT_FALSE(JubDialogManager::hasPopup());
    // The turn made by the drag is undone on closing, since the chat's line goes on showing the
    // same view.
    EXPECT_FLOAT_EQ(view->CamYaw->yaw, view->RecordEulr.y) << "a still car returns to its angle";
}

TEST_F(Chat, AFixedPictureSpansTheScreenWidthWithItsBlurredCover) {
    auto line = std::make_shared<DialogLine>();
    // Both endings have to be dropped to find the texture, which is named without them.
    line->DialogTxt = "beatles_old_photo.png.jpg";
    auto* viewer = Open<ComDialogTexturePopup>(ComDialogTexturePopup::PrefabPath);
    viewer->SelfLine = line;
    h_.Advance(0.5);
    ASSERT_TRUE(viewer->RawImage->texture());
    EXPECT_EQ(viewer->RawImage->texture()->name, "beatles_old_photo");
    // The scale is the screen's width over the picture's: 768 / 480 = 1.6. The blurred cover must
    // get the same scale.
    EXPECT_FLOAT_EQ(viewer->RawImage->rectTransform()->localScale().x, 768.0f / 480.0f);
    EXPECT_EQ(viewer->BlurImage->texture()->name, "beatles_old_photo_blur");
    EXPECT_EQ(viewer->BlurImage->rectTransform()->localScale(), viewer->RawImage->rectTransform()->localScale());

    // The same record is given a new name, and a second viewer then looks it up for itself.
    line->DialogTxt = "missing.png";
    auto* empty = Open<ComDialogTexturePopup>(ComDialogTexturePopup::PrefabPath);
    empty->SelfLine = line;
    h_.Advance(0.5);
    EXPECT_FALSE(empty->RawImage->texture()) << "no picture, no crash";
}

TEST_F(Chat, TheQuizResultTellsTheChatWhetherTheExplanationWasWatched) {
    auto line = std::make_shared<DialogLine>();
    line->Id = "Q_line_1";
    struct Case {
        engine::VideoOutcome outcome;
        bool watch;
    };
    // Both rounds run in one phone, so each has its own result list and its own starting count of
    // events.
    for (const Case c : {Case{engine::VideoOutcome::Watched, true}, Case{engine::VideoOutcome::Skipped, false}}) {
        std::vector<bool> results;
        auto* quiz = Open<ComDialogQuestionPopup>(ComDialogQuestionPopup::PrefabPath);
        quiz->SelfLine = line;
        quiz->SetType(false, "回答错误！", "观看视频查看正确答案的解释", "查看解释");
        // Collects every call, so the comparison below also fails if the result is reported twice.
        quiz->CloseResultAc = [&results](bool watched) { results.push_back(watched); };
        h_.Advance(0.5);
        EXPECT_EQ(quiz->RvBtn->AnalysisKey, "激励视频_问答选项_错误");
        EXPECT_EQ(quiz->RvBtn->RvPlace, "内容_订单问答结果_错误");
        EXPECT_TRUE(TextShown("回答错误！"));
        const int before = InnerRvEvents("Q_line_1");
        // The outcome must be set before the tap that starts the video.
        engine::PublisherSdk::Get().settings.videoOutcome = c.outcome;
        ASSERT_TRUE(ui_.Tap("RvBtn")) << ui_.last();
        h_.Advance(5.0);
        // After a skipped video the popup waits for its close button, and only that close reports
        // false. A watched video closes it without another tap.
        if (!c.watch) {
            EXPECT_TRUE(JubDialogManager::hasPopup()) << "a skipped video leaves the popup";
            ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
            h_.Advance(0.5);
        }
        EXPECT_FALSE(JubDialogManager::hasPopup());
        EXPECT_EQ(results, std::vector<bool>{c.watch});
        // Only a watched video is logged, under the id of the quiz line.
        EXPECT_EQ(InnerRvEvents("Q_line_1") - before, c.watch ? 1 : 0) << "the quiz line's id";
    }
}

// ---------------------------------------------------------------------------------------------------------
// Options and the end button

TEST_F(Chat, OptionsShowTheirLabelsAndReportTheirTargets) {
    GameData& data = GameData::Instance();
    auto target = std::make_shared<DialogLine>();
    target->Id = "T_refuse";
    target->Type = DialogType::EndRefuse;
    target->DialogTxt = "算了吧";
    // The option names its target by id only. The target must be in the dictionary before Init,
    // which takes the fallback label and the refusal look from it.
    data.DialogLineDic.set(target->Id, target);
    // Every option made here leads to the same refusal and belongs to the same line; only type,
    // label and order vary.
    auto option = [](const char* type, const char* label, int order) {
        auto s = std::make_shared<DialogSelect>();
        s->Type = type;
        s->DialogId = "L_owner";
        s->Content = "T_refuse";
        s->SelectTxt = label;
        s->Order = order;
        return s;
    };
    auto xml = engine::Resources::Load<engine::TextAsset>(ComDialogPopup::EmojiXmlPath);
    ASSERT_TRUE(xml);
    // The emoji table has to be read before an option with an emoji is made, or the label could
    // not be converted.
    EmojiTextManager::Instance()->ReadEmojiXml(xml->text);
    auto prefab = engine::Resources::Load<engine::Template>(ConDialogSelectItem::PrefabPath);
    auto* canvas = JubDialogManager::Instance->uiParent.Get();
    auto* plain = engine::Instantiate(prefab, canvas)->GetComponent<ConDialogSelectItem>();
    std::vector<std::string> chosen;
    plain->SelectResAc = [&chosen](const std::string& id) { chosen.push_back(id); };
    plain->Init(option(JubKeys::DialogSelect_Btn, "", 0));
    h_.Step(2);
    EXPECT_EQ(plain->SelectText[0]->text(), "算了吧") << "an empty label shows the target's text";
    // The sprite follows the type of the target line, not the option's own type, which is an
    // ordinary button.
    EXPECT_EQ(plain->NormalBtnImage->sprite(), plain->NormalBtnSprites[1]) << "a refusal looks like one";
    EXPECT_FALSE(plain->RvBtn->gameObject()->activeSelf());
    ASSERT_TRUE(ui_.Tap("ConDialogSelectItem/ScaleRoot/NormalBtn")) << ui_.last();
    EXPECT_EQ(chosen, std::vector<std::string>{"T_refuse"});
    EXPECT_TRUE(plain->IsSelect);
    // Being set as selected shrinks the option to nothing, but its object stays until it is
    // destroyed below.
    plain->SetAsSelect();
    EXPECT_EQ(plain->ScaleRoot->transform()->localScale(), glm::vec3(0.0f));
    engine::Destroy(plain->gameObject());
    h_.Step(1);

    // Two video options of one line share a video key but not their analytics ids.
    auto* a = engine::Instantiate(prefab, canvas)->GetComponent<ConDialogSelectItem>();
    auto* b = engine::Instantiate(prefab, canvas)->GetComponent<ConDialogSelectItem>();
    a->Init(option(JubKeys::DialogSelect_Rv, "看视频 \U0001F601", 0));
    b->Init(option(JubKeys::DialogSelect_Rv, "看视频", 1));
    // The video key is built from the owning line's id, so both options get the same one. The
    // analytics id adds the option's order, giving "L_owner_0" and "L_owner_1".
    EXPECT_EQ(a->RvBtn->RvKey, "对话选择_L_owner");
    EXPECT_EQ(b->RvBtn->RvKey, a->RvBtn->RvKey);
    a->SelectResAc = [&chosen](const std::string& id) { chosen.push_back("a:" + id); };
    a->OnRvResultEvent(false);
    EXPECT_FALSE(a->IsSelect) << "a failed video leaves the option waiting";
    a->OnRvResultEvent(true);
    // b has no callback, yet its video is still logged, and the last choice recorded remains a's.
    b->OnRvResultEvent(true);
    EXPECT_EQ(InnerRvEvents("L_owner_0"), 1);
    EXPECT_EQ(InnerRvEvents("L_owner_1"), 1);
    EXPECT_EQ(chosen.back(), "a:T_refuse");
    h_.Step(2);
    // The video button's label is the second text. The emoji has been replaced by one wide space
    // that keeps its place in the text.
    EXPECT_EQ(a->SelectText[1]->text(), "看视频 \u2001") << "the label's emoji goes through the emoji service";
}

TEST_F(Chat, TheEndButtonReportsATapOrAWatchedVideo) {
    auto prefab = engine::Resources::Load<engine::Template>(ComBtnHandler::PrefabPath);
    auto* button = engine::Instantiate(prefab, JubDialogManager::Instance->uiParent.Get())->GetComponent<ComBtnHandler>();
    std::vector<int> results;
    button->SetBtnType(false, 0, "完成");
    h_.Advance(0.3);
    // The button grows in, so its full size is checked after a short wait.
    EXPECT_EQ(button->ScaleRoot->transform()->localScale(), glm::vec3(1.0f));
    ASSERT_TRUE(ui_.Tap("NormalBtn")) << ui_.last();
    EXPECT_TRUE(results.empty()) << "no callback, no result";
    // Attached only after the first tap, so the list below starts with the second one.
    button->SelectResAc = [&results](int r) { results.push_back(r); };
    h_.Advance(1.0);
    ASSERT_TRUE(ui_.Tap("NormalBtn")) << ui_.last();
    button->SetBtnType(true, 1, "看视频完成");
    EXPECT_EQ(button->RvText->text(), "看视频完成");
    EXPECT_EQ(button->RvBtn->RvKey, "激励视频_选项");
    button->OnRvResultEvent(false);
    button->OnRvResultEvent(true);
    // The failed video adds nothing: 0 comes from the tap and 1 from the watched video.
    EXPECT_EQ(results, (std::vector<int>{0, 1}));
    button->HideUi();
    h_.Advance(0.3);
    // Hiding scales the button down to zero and leaves the object in place.
    EXPECT_EQ(button->ScaleRoot->transform()->localScale(), glm::vec3(0.0f));
}

}  // namespace
