/*
 * Runs the share screen against a fake GIF and the fixture's server, and checks SharePromise and
 * the picture layout on their own. Open builds the canvas, window, TwitterManager and
 * Share2SocialsManager in a fresh scene and then starts the screen; a test acts on the share
 * manager or a button, pumps until replies arrive, and reads widgets, requests and the achievement
 * count. Server replies are queued before the action that calls for them. Keys and the fake's
 * state are set before Open, except where a test changes them to act as the encoder.
 */
#include "sharing/MicroblogFixture.h"

#include "platform/credentials/CredentialStore.h"
#include "platform/files/Files.h"
#include "sharing/microblog/GIFTweet.h"
#include "sharing/share/GIFPreviewWindow.h"
#include "sharing/share/IShareableGif.h"
#include "sharing/share/Share2SocialsManager.h"
#include "sharing/share/SharePromise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// A recorded image whose answers the tests set directly; it counts Clear and DeleteGIF calls, and
// DeleteGIF removes the real file so the disk can be checked too.
class FakeGif : public IShareableGif {
public:
    std::filesystem::path Path() const override { return path; }
    bool IsReady() const override { return ready; }
    bool Failed() const override { return failed; }
    float Progress() const override { return progress; }
    GifFrames Frames() const override { return frames; }
    void Clear() override { ++clears; }
    void DeleteGIF() override {
        ++deletes;
        files::Delete(path);
    }

    std::filesystem::path path;
    bool ready = true;
    bool failed = false;
    float progress = 0.25f;
    GifFrames frames;
    int clears = 0;
    int deletes = 0;
};

// 4 by 3 gives the picture a known shape, and two frames are the fewest that let playback advance
// and wrap.
GifFrames TwoFrames() {
    return {std::make_shared<Texture2D>(4, 3), std::make_shared<Texture2D>(4, 3)};
}

class ShareScreenTest : public MicroblogFixture {
protected:
    // The file is written as well as named, because the image host flow fails without it. All
    // hosts lead to the test server, and the full set of keys leaves each service usable until a
    // test clears one.
    ShareScreenTest() {
        gif.path = data / "GifCapture-202612272000000000.gif";
        files::WriteFileReplacing(gif.path, "GIF89a-bytes");
        gif.frames = TwoFrames();
        keys.MicroblogConsumerKey = CONSUMER_KEY;
        keys.MicroblogConsumerSecret = CONSUMER_SECRET;
        keys.MicroblogApiHost = keys.MicroblogUploadHost = keys.ImageHostBaseAddress = server.BaseUrl();
        keys.ImageHostClientId = "0123456789abcde";
        keys.ImageHostGatewayKey = "gateway";
    }

    // The screen goes before the fake data asset it links to.
    ~ShareScreenTest() override {
        if (open) Close();
    }

    void Open(bool loggedIn) {
        open = true;
        sceneName = "EndOfGame" + std::to_string(++opens);
        canvas = std::make_unique<Widget>("Canvas", Rect{0, 0, 640, 480});
        // The login is stored before the load callback below configures the manager, so the
        // manager can find it from the start.
        if (loggedIn) {
            CredentialStore::Set(TwitterManager::TOKEN_NAME, "t");
            CredentialStore::Set(TwitterManager::TOKEN_SECRET_NAME, "s");
            account.SetUser("42", "captain");
        }
        LoadNow(sceneName, [this](Scene& scene) {
            auto& object = scene.CreateObject("Share");
            window = &object.AddComponent<GIFPreviewWindow>();
            window->Build(*canvas);
            manager = &object.AddComponent<TwitterManager>();
            manager->Configure(api, CONSUMER_KEY, CONSUMER_SECRET, &account);
            share = &object.AddComponent<Share2SocialsManager>();
            share->Configure({&gif, manager, window, keys, [this] { ++achievements; }});
        });
        engine.Step(FRAME_SECONDS);
        share->ShareAdventure();
    }

    // The flag drops first so the destructor does not close a second time; the step lets the
    // unloading take effect before a test looks at the file.
    void Close() {
        open = false;
        engine.Scenes().UnloadScene(sceneName);
        engine.Step(FRAME_SECONDS);
    }

    bool Buttons(bool save, bool social, bool microblog) const {
        return window->SaveButton->Interactable == save && window->FacebookButton->Interactable == social &&
               window->TwitterButton->Interactable == microblog;
    }

    // Queues the replies for one post: start, data and finish of the upload, then the status
    // update. The M1 handed out by the upload is what the post must name in media_ids. Tests
    // compare the posted body themselves.
    void ExpectUploadAndPost(const std::string& text) {
        server.Expect("POST", "/1.1/media/upload.json", {200, "{\"media_id_string\":\"M1\"}"});
        server.Expect("POST", "/1.1/media/upload.json", {204, ""});
        server.Expect("POST", "/1.1/media/upload.json", {200, "{\"media_id_string\":\"M1\"}"});
        server.Expect("POST", "/1.1/statuses/update.json", {200, "{}"});
        postedText = text;
    }

    std::unique_ptr<Widget> canvas;
    std::string sceneName;
    int opens = 0;
    FakeGif gif;
    SharingKeys keys;
    // Owned by the scene, so this pointer and the next are valid from Open to Close.
    GIFPreviewWindow* window = nullptr;
    Share2SocialsManager* share = nullptr;
    int achievements = 0;
    bool open = false;
    std::string postedText;
};

TEST(SharePromiseTest, FailureTravelsUpNeverDownAndFinishedPromisesIgnoreResults) {
    std::vector<std::string> order;
    auto note = [&order](const char* what) {
        return Delegate<void(SharePromise&)>::FromFunction(
            [&order, what](SharePromise&) { order.push_back(what); });
    };
    // This promise has work of its own and two requirements, so it must wait for both before it
    // runs.
    auto top = SharePromise::Create([&order](SharePromise&) { order.push_back("top works"); });
    auto left = SharePromise::Create();
    auto right = SharePromise::Create([](SharePromise&) {});
    top->Require(left);
    top->Require(right);
    top->OnSuccess.Add(note("top ok"));
    top->OnFailure.Add(note("top failed"));
    right->OnFailure.Add(note("right failed"));
    // A promise without work finishes within Process, which takes it off top's requirements.
    left->Process();
    EXPECT_TRUE(left->IsFinished());
    EXPECT_EQ(top->RequirementCount(), 1u);
    right->Process();
    right->Process();
    EXPECT_TRUE(order.empty());
    right->Success();
    EXPECT_EQ(order, std::vector<std::string>{"top works"});
    // The first result stands: the Success after it adds no entry, and right, below top, hears
    // nothing.
    top->Failure();
    top->Success();
    EXPECT_EQ(order, (std::vector<std::string>{"top works", "top failed"}));

    // A failing requirement fails what requires it; that failure leaves the other requirement open.
    auto parent = SharePromise::Create();
    auto a = SharePromise::Create([](SharePromise&) {});
    auto b = SharePromise::Create([](SharePromise&) {});
    parent->Require(a);
    parent->Require(b);
    a->Process();
    b->Process();
    // One failure ends parent and empties its requirements, so b is left open with nobody waiting
    // for it.
    a->Failure();
    EXPECT_TRUE(parent->IsFinished());
    EXPECT_FALSE(b->IsFinished());
    EXPECT_EQ(parent->RequirementCount(), 0u);
    // A late success must not start the parent that has already failed.
    b->Success();
    EXPECT_FALSE(parent->IsProcessing());
}

TEST_F(ShareScreenTest, ReadyImagePlaysAtOnceWithEveryButtonOn) {
    Open(false);
    EXPECT_TRUE(canvas->Visible);
    EXPECT_TRUE(Buttons(true, true, true));
    EXPECT_TRUE(window->ShowsImage());
    EXPECT_FALSE(window->Progress->Visible);
    // 240 high at 4 by 3 is 320 wide, centred at 40 + (560 - 320) / 2 = 160.
    EXPECT_EQ(window->RawImage->Rect, (Rect{160, 40, 320, 240})) << "4 by 3, as high as the picture's area";
    // The cast drops the fraction and the added step makes up for it, so the steps cover at least
    // the half second after which the picture changes. The second round wraps from the last of two
    // frames to the first.
    const size_t frames = static_cast<size_t>(0.5 / FRAME_SECONDS) + 1;
    for (size_t i = 0; i < frames; ++i)
        engine.Step(FRAME_SECONDS);
    EXPECT_EQ(window->FrameIndex(), 1u);
    for (size_t i = 0; i < frames; ++i)
        engine.Step(FRAME_SECONDS);
    EXPECT_EQ(window->FrameIndex(), 0u);
}

TEST(GIFPreviewWindowLayout, PictureFitsItsAreaKeepingTheImagesAspect) {
    constexpr Rect AREA{40, 40, 560, 240};
    // The smaller of the two scales wins and the spare room is split evenly. 600 by 338 scales by
    // 240 / 338 to about 426 by 240 at x 107; 1120 by 120 is halved to 560 by 60 at y 130; 100 by
    // 400 becomes 60 by 240 at x 290.
    const struct {
        const char* Name;
        float Width;
        float Height;
        Rect Expected;
    } cases[] = {
        {"the recording's frame, height-bound",
         600,
         338,
         {40 + (560 - 600 * 240.0f / 338) / 2, 40, 600 * 240.0f / 338, 240}},
        {"a wide strip, width-bound", 1120, 120, {40, 40 + (240 - 60) / 2.0f, 560, 60}},
        {"a tall one", 100, 400, {40 + (560 - 60) / 2.0f, 40, 60, 240}},
        {"the area's own ratio", 280, 120, AREA},
        {"no size keeps the area", 0, 338, AREA},
    };
    for (const auto& each : cases) {
        const Rect fitted = FitInside(AREA, each.Width, each.Height);
        EXPECT_NEAR(fitted.X, each.Expected.X, 0.01) << each.Name;
        EXPECT_NEAR(fitted.Y, each.Expected.Y, 0.01) << each.Name;
        EXPECT_NEAR(fitted.Width, each.Expected.Width, 0.01) << each.Name;
        EXPECT_NEAR(fitted.Height, each.Expected.Height, 0.01) << each.Name;
    }
    // Ties the numbers above to the area the window really uses; a changed layout stops the build
    // here.
    static_assert(GIFPreviewWindow::PICTURE_AREA == AREA);
}

TEST_F(ShareScreenTest, ServiceWithoutItsKeysKeepsItsButtonOff) {
    // One missing value is enough to turn a service off, and saving needs none of them.
    keys.ImageHostGatewayKey.clear();
    keys.MicroblogUploadHost.clear();
    Open(false);
    EXPECT_TRUE(Buttons(true, false, false));
}

TEST_F(ShareScreenTest, EncodingImageShowsProgressAndTurnsTheButtonsOnWhenReady) {
    gif.ready = false;
    Open(false);
    EXPECT_TRUE(Buttons(false, false, false));
    engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(window->Progress->Value(), 0.25f);
    // Plays the encoder's worker: ready is set before OnReady fires, and the join rules out a race
    // with the checks.
    std::thread encoder([this] {
        gif.OnProgressChanged.Invoke(0.75f);
        gif.ready = true;
        gif.OnReady.Invoke();
    });
    encoder.join();
    // The thread has finished, yet the buttons wait for an engine step to take over its news.
    EXPECT_TRUE(Buttons(false, false, false));
    engine.Step(FRAME_SECONDS);
    EXPECT_TRUE(Buttons(true, true, true));
    EXPECT_TRUE(window->ShowsImage());
}

TEST_F(ShareScreenTest, FailedEncodingShowsTheFailureAndKeepsTheButtonsOff) {
    // The ready flag stays true, so this also shows that a failure outranks it.
    gif.failed = true;
    gif.frames.clear();
    Open(false);
    EXPECT_TRUE(Buttons(false, false, false));
    EXPECT_TRUE(window->FailureText->Visible);
}

TEST_F(ShareScreenTest, ClosingWithoutSavingDeletesTheImageAndAfterSavingKeepsIt) {
    Open(false);
    Close();
    EXPECT_EQ(gif.deletes, 1);
    EXPECT_FALSE(files::Exists(gif.path));

    files::WriteFileReplacing(gif.path, "GIF89a-bytes");
    Open(false);
    share->Save();
    Close();
    // Still 1 from the first closing; after a save, Close leads to Clear instead of DeleteGIF.
    EXPECT_EQ(gif.deletes, 1);
    EXPECT_EQ(gif.clears, 1);
    EXPECT_TRUE(files::Exists(gif.path));
}

TEST_F(ShareScreenTest, SavingTwicePlaysTheProgressOnceAndRevealsTheFolderTwice) {
    Open(false);
    share->Save();
    for (int i = 0; i < 30; ++i)
        engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(window->SaveSlider->Value(), 1.0f);
    // A marker value: had the second save replayed the progress, 30 steps would have moved the
    // slider off 0.3.
    window->SaveSlider->SetValueWithoutNotify(0.3f);
    share->Save();
    for (int i = 0; i < 30; ++i)
        engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(window->SaveSlider->Value(), 0.3f);
    EXPECT_EQ(App::OpenedUrls(), (std::vector<std::string>{data.Path().string(), data.Path().string()}));
    EXPECT_EQ(achievements, 2);
}

TEST_F(ShareScreenTest, ImageHostFlowOpensTheUploadedLinkAndUnlocksTheAchievement) {
    server.Expect(
        "POST", "/3/image?gamegif",
        {200, "{\"data\":{\"link\":\"https://i.example.test/x.gif\"},\"success\":true,\"status\":200}"});
    Open(false);
    EXPECT_TRUE(window->FacebookButton->Tap());
    EXPECT_FALSE(window->FacebookButton->Interactable);
    EXPECT_FLOAT_EQ(window->FacebookSlider->Value(), 0.05f);
    ASSERT_TRUE(Pump([this] { return achievements == 1; }));
    EXPECT_TRUE(window->FacebookButton->Interactable);
    EXPECT_EQ(App::OpenedUrls().back(), "https://i.example.test/x.gif");
    // The real progress (100 %) was shown over the fake one.
    EXPECT_FLOAT_EQ(window->FacebookSlider->Value(), 1.0f);
}

TEST_F(ShareScreenTest, ImageHostFlowFailsAtOnceWithoutTheFile) {
    Open(false);
    // Deleted after Open, when the buttons were already on. No step runs before the checks, so the
    // failure has to come within the call.
    files::Delete(gif.path);
    share->ShareToFacebook();
    EXPECT_TRUE(window->FacebookButton->Interactable);
    EXPECT_FLOAT_EQ(window->FacebookSlider->Value(), 0.0f);
    EXPECT_EQ(server.Connections(), 0u);
}

TEST_F(ShareScreenTest, LoggedInUploadRunsWhileTheTextMenuIsOpenAndAnEmptyTextPostsTheDefault) {
    ExpectUploadAndPost("Quelvar!");
    Open(true);
    ASSERT_TRUE(manager->IsLoggedIn());
    share->ShareToTwitter();
    EXPECT_TRUE(window->TwitterTextMenu->Visible);
    // All three upload requests pass before a text is given; the post has to wait for the text as
    // well.
    ASSERT_TRUE(Pump([this] { return server.Requests().size() == 3; }));
    EXPECT_TRUE(window->TwitterTextMenu->Visible);
    window->TweetText->Text = "";
    share->NotifyTextIsReady();
    ASSERT_TRUE(Pump([this] { return achievements == 1; }));
    // Index 3 is the post after the three upload calls; the exclamation mark is sent as %21.
    EXPECT_EQ(server.Requests().at(3).Body, "status=Quelvar%21&media_ids=M1");
    EXPECT_FLOAT_EQ(window->TwitterSlider->Value(), 1.0f);
    EXPECT_TRUE(window->TwitterButton->Interactable);
}

TEST_F(ShareScreenTest, CancellingTheTextFailsTheWholeFlow) {
    server.Expect("POST", "/1.1/media/upload.json", {200, "{\"media_id_string\":\"M1\"}"});
    server.Expect("POST", "/1.1/media/upload.json", {204, ""});
    server.Expect("POST", "/1.1/media/upload.json", {200, "{\"media_id_string\":\"M1\"}"});
    Open(true);
    share->ShareToTwitter();
    EXPECT_FALSE(window->TwitterButton->Interactable);
    share->TextCancelled();
    EXPECT_TRUE(window->TwitterButton->Interactable);
    EXPECT_FALSE(window->TwitterTextMenu->Visible);
    EXPECT_FLOAT_EQ(window->TwitterSlider->Value(), 0.0f);
    // The upload runs on to its third request after the cancel, and its late progress must not
    // touch the bar.
    ASSERT_TRUE(Pump([this] { return server.PendingExpectations() == 0; }));
    Settle();
    EXPECT_EQ(achievements, 0);
    EXPECT_FLOAT_EQ(window->TwitterSlider->Value(), 0.0f);
}

TEST_F(ShareScreenTest, LoggedOutShowsThePinMenuOnlyOnceTheRequestTokenArrives) {
    server.Expect("POST", "/oauth/request_token", {200, "oauth_token=rt&oauth_token_secret=rs", "text/html"});
    Open(false);
    share->ShareToTwitter();
    EXPECT_FALSE(window->TwitterPinMenu->Visible);
    EXPECT_FALSE(window->TwitterTextMenu->Visible);
    ASSERT_TRUE(Pump([this] { return window->TwitterPinMenu->Visible; }));
    share->PinCancelled();
    EXPECT_TRUE(window->TwitterButton->Interactable);
    EXPECT_FALSE(window->TwitterPinMenu->Visible);
    Settle();
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ShareScreenTest, RequestTokenFailureFailsTheFlowAndGivesTheButtonBack) {
    server.Expect("POST", "/oauth/request_token", {401, "no"});
    Open(false);
    share->ShareToTwitter();
    // The button went off in ShareToTwitter, so its return marks the end of the failed flow.
    ASSERT_TRUE(Pump([this] { return window->TwitterButton->Interactable; }));
    EXPECT_FALSE(window->TwitterPinMenu->Visible);
    EXPECT_FLOAT_EQ(window->TwitterSlider->Value(), 0.0f);
}

TEST_F(ShareScreenTest, PinLoginThenUploadAndPostEndToEnd) {
    server.Expect("POST", "/oauth/request_token", {200, "oauth_token=rt&oauth_token_secret=rs", "text/html"});
    server.Expect("POST", "/oauth/access_token",
                  {200, "oauth_token=at&oauth_token_secret=as&user_id=42&screen_name=captain", "text/html"});
    ExpectUploadAndPost("Made it");
    Open(false);
    share->ShareToTwitter();
    ASSERT_TRUE(Pump([this] { return window->TwitterPinMenu->Visible; }));
    window->TwitterPin->Text = "9876";
    share->PinConfirmed();
    // Without a login the text menu comes after the PIN exchange, unlike the logged-in flow, where
    // it opens at once.
    ASSERT_TRUE(Pump([this] { return window->TwitterTextMenu->Visible; }));
    EXPECT_TRUE(manager->IsLoggedIn());
    window->TweetText->Text = "Made it";
    share->NotifyTextIsReady();
    ASSERT_TRUE(Pump([this] { return achievements == 1; }));
    EXPECT_EQ(server.Requests().back().Body, "status=Made%20it&media_ids=M1");
}

TEST_F(ShareScreenTest, RealProgressNeverMovesTheBarBackBelowTheFakeProgress) {
    // INIT answers late, so the fake progress has passed the upload's 0.1 by then.
    server.Expect("POST", "/1.1/media/upload.json",
                  {200, "{\"media_id_string\":\"M1\"}", "application/json", 400});
    server.Expect("POST", "/1.1/media/upload.json", {204, ""});
    server.Expect("POST", "/1.1/media/upload.json", {200, "{\"media_id_string\":\"M1\"}"});
    Open(true);
    share->ShareToTwitter();
    std::vector<float> shown;
    ASSERT_TRUE(PumpFramesUntil(
        engine,
        [&] {
            shown.push_back(window->TwitterSlider->Value());
            return server.PendingExpectations() == 0 && shown.size() > 40;
        },
        0.1));
    // Without this the order check could pass on a bar that did not get beyond the upload's 0.1.
    EXPECT_GT(*std::max_element(shown.begin(), shown.end()), 0.1f);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

} // namespace
