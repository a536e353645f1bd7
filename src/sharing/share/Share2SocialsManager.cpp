/*
 * Connects the preview window's buttons to three flows: saving, the image host and the microblog.
 * Start either applies a finished recording at once or waits for its events, which are passed to
 * the main thread before they touch the window. The posting flows report through SharePromises,
 * whose success and failure handlers reset buttons, bars and menus. Fake and real progress share a
 * promise's Progress value, so the bar moves forward whichever source is ahead. On destruction
 * _saved decides whether the file is kept.
 */
#include "sharing/share/Share2SocialsManager.h"

#include "platform/app/App.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/threading/MainThread.h"
#include "sharing/imagehost/ImgurClient.h"
#include "sharing/microblog/GIFTweet.h"
#include "sharing/microblog/TwitterManager.h"
#include "sharing/share/GIFPreviewWindow.h"
#include "sharing/share/IShareableGif.h"
#include "sharing/share/OpenFileLocation.h"

#include <algorithm>

namespace quelvar {

using platform::Delegate;

// Rates are per second, so this bar fills in about a third of a second.
const std::vector<Share2SocialsManager::FakeStep> Share2SocialsManager::SAVE_PROGRESS = {{1.0f, 3.0f}};
// From the starting value 0.05 the steps take about 6.75, 6, 5 and 8 seconds. The fake growth
// stops at about 0.9, and only real progress can carry the bar further.
const std::vector<Share2SocialsManager::FakeStep> Share2SocialsManager::SOCIAL_PROGRESS = {
    {0.5f, 1.0f / 15.0f}, {0.7f, 1.0f / 30.0f}, {0.8f, 0.02f}, {0.9f, 0.0125f}};
const std::vector<Share2SocialsManager::FakeStep> Share2SocialsManager::MICROBLOG_PROGRESS = {
    {0.5f, 0.1f}, {0.7f, 0.05f}, {0.8f, 0.025f}, {0.9f, 0.0125f}};

// The token is tested when the event fires, not when the handler is made. The type_identity_t
// wrapper keeps Args from being deduced from the action, so callers name the argument types and
// can pass a plain lambda.
template <typename... Args>
platform::Delegate<void(Args...)>
Share2SocialsManager::Guarded(std::type_identity_t<std::function<void(Args...)>> action) {
    return Delegate<void(Args...)>::FromFunction(
        [token = LifetimeToken(), action = std::move(action)](Args... args) {
            if (!token.expired()) action(args...);
        });
}

void Share2SocialsManager::Configure(Links links) {
    _links = std::move(links);
}

void Share2SocialsManager::Start() {
    // A scene file that names no recording leaves the window without anything to share.
    if (!_links.Data || !_links.Window) {
        platform::Log::Error("Share2SocialsManager has no recording to share; its window stays off");
        return;
    }
    auto& window = *_links.Window;
    window.SaveButton->OnClick.AddListener([this] { Save(); });
    window.OpenSavedButton->OnClick.AddListener(
        [this] { OpenFileLocation::OpenInExternalApp(_links.Window->SavedPath->Text, _links.Data->Path()); });
    window.FacebookButton->OnClick.AddListener([this] { ShareToFacebook(); });
    window.TwitterButton->OnClick.AddListener([this] { ShareToTwitter(); });
    window.PinConfirmButton->OnClick.AddListener([this] { PinConfirmed(); });
    window.PinCancelButton->OnClick.AddListener([this] { PinCancelled(); });
    window.TextConfirmButton->OnClick.AddListener([this] { NotifyTextIsReady(); });
    window.TextCancelButton->OnClick.AddListener([this] { TextCancelled(); });

    // Must be set before the data's events are subscribed below, because their handlers copy it.
    _alive = LifetimeToken();
    if (_links.Data->IsReady()) {
        ApplyReady();
        return;
    }
    for (auto* button : {window.SaveButton, window.FacebookButton, window.TwitterButton})
        button->Interactable = false;
    _links.Data->OnReady.Add(Delegate<void()>::Bind<&Share2SocialsManager::OnDataReady>(*this));
    _links.Data->OnProgressChanged.Add(
        Delegate<void(float)>::Bind<&Share2SocialsManager::OnDataProgress>(*this));
    window.SetProgress(_links.Data->Progress());
}

void Share2SocialsManager::OnDestroy() {
    if (!_links.Data) return;
    // The delegates are built again from the same method and object to match the ones Start added.
    _links.Data->OnReady.Remove(Delegate<void()>::Bind<&Share2SocialsManager::OnDataReady>(*this));
    _links.Data->OnProgressChanged.Remove(
        Delegate<void(float)>::Bind<&Share2SocialsManager::OnDataProgress>(*this));
    if (_saved) {
        _links.Data->Clear();
    } else {
        _links.Data->DeleteGIF();
    }
}

// Both arrive on the encoding thread: only the main thread touches the window.
void Share2SocialsManager::OnDataProgress(float progress) {
    // The token is tested inside the closure, on the main thread, because the manager may be
    // destroyed between the dispatch and the call.
    platform::main_thread::Dispatch([this, alive = _alive, progress] {
        if (!alive.expired()) _links.Window->SetProgress(progress);
    });
}

void Share2SocialsManager::OnDataReady() {
    platform::main_thread::Dispatch([this, alive = _alive] {
        if (!alive.expired()) ApplyReady();
    });
}

void Share2SocialsManager::ApplyReady() {
    auto& window = *_links.Window;
    // On failure the method returns before EnableButtons, so all three flows stay off and the
    // failure text takes the place of the bar.
    if (_links.Data->Failed()) {
        window.Progress->Visible = false;
        window.FailureText->Visible = true;
        return;
    }
    EnableButtons();
    window.SetProgress(1);
    window.SetFrames(_links.Data->Frames());
}

void Share2SocialsManager::EnableButtons() {
    auto& window = *_links.Window;
    window.SaveButton->Interactable = true;
    // A posting button needs its service's keys and no promise already held for that flow. The
    // microblog also needs its manager, which is null when the service is off.
    window.FacebookButton->Interactable = _links.Keys.ImageHostAvailable() && !_socialPromise;
    window.TwitterButton->Interactable =
        _links.Keys.MicroblogAvailable() && _links.Twitter && !_twitterPromise;
}

void Share2SocialsManager::ShareAdventure() {
    _links.Window->Show();
}

void Share2SocialsManager::Hide() {
    _links.Window->Hide();
}

// Nothing is copied: the file already lies at Path(), and saving means setting _saved so that
// OnDestroy keeps it. Another click opens the folder again but does not replay the bar.
void Share2SocialsManager::Save() {
    if (!_saveProgressStarted) {
        _saveProgressStarted = true;
        // Nobody else holds this promise, so it is never settled and the routine ends by filling
        // the bar.
        StartRoutine(FakeProgress(SharePromise::Create(), _links.Window->SaveSlider, &SAVE_PROGRESS));
    }
    _saved = true;
    if (_links.UnlockAchievement) _links.UnlockAchievement();
    OpenFileLocation::Open(_links.Data->Path());
    _links.Window->ShowSavedPath(_links.Data->Path().string());
}

// Grows the promise's Progress once per frame until the last step's limit is reached or the
// promise is settled. The steps are passed by pointer and read across suspensions, so the table
// must outlive the routine; the static tables do.
platform::Routine Share2SocialsManager::FakeProgress(SharePromise::Ptr promise, platform::Slider* slider,
                                                     const std::vector<FakeStep>* steps) {
    for (const auto& step : *steps) {
        // Progress is read afresh each time, so a real report can skip steps: if it jumps to 0.6,
        // the step ending at 0.5 is passed over and growth goes on at the next rate.
        while (!promise->IsFinished() && promise->Progress < step.Until) {
            platform::NextFrame frame;
            co_await frame;
            // The promise may have been settled while the routine waited; writing now would
            // overwrite the slider value its handlers have just set.
            if (promise->IsFinished()) co_return;
            const auto dt = static_cast<float>(platform::Engine::Current().Clock().DeltaTime());
            // A step may overshoot its limit by part of a frame, and the cap keeps the bar at 1.
            // With rate 3 and frames of 0.1 seconds the values are 0.3, 0.6, 0.9 and then 1
            // instead of 1.2.
            promise->Progress = std::min(1.0f, promise->Progress + step.Rate * dt);
            slider->SetValueWithoutNotify(promise->Progress);
        }
    }
}

void Share2SocialsManager::ApplyRealProgress(SharePromise& promise, platform::Slider& slider,
                                             float progress) {
    // A settled flow keeps its slider, even while an abandoned upload goes on.
    if (promise.IsFinished() || progress <= promise.Progress) return;
    promise.Progress = progress;
    slider.SetValueWithoutNotify(progress);
}

bool Share2SocialsManager::ShareLink(const std::string& link) {
    // The image host's link is shown in the browser, where the player shares it.
    if (!link.starts_with("https://")) return false;
    platform::App::OpenUrl(link);
    return true;
}

void Share2SocialsManager::ShareToFacebook() {
    auto& window = *_links.Window;
    window.FacebookButton->Interactable = false;
    auto promise = SharePromise::Create();
    _socialPromise = promise;
    // Dropping _socialPromise here may release an owner of the promise whose handler is running;
    // SharePromise::Failure holds its own reference for that case.
    promise->OnFailure.AddOneTime(Guarded<SharePromise&>([this](SharePromise&) {
        _links.Window->FacebookButton->Interactable = true;
        _socialPromise.reset();
        _links.Window->FacebookSlider->SetValueWithoutNotify(0);
    }));
    promise->OnSuccess.AddOneTime(Guarded<SharePromise&>([this](SharePromise&) {
        if (_links.UnlockAchievement) _links.UnlockAchievement();
        _links.Window->FacebookButton->Interactable = true;
    }));

    const auto& keys = _links.Keys;
    // A new attempt replaces the client, and the assignment destroys the one from the attempt
    // before.
    _imgur =
        std::make_unique<ImgurClient>(keys.ImageHostClientId, keys.ImageHostGatewayKey,
                                      keys.ImageHostBaseAddress, keys.CaFile, keys.ImageHostRegistrationPage);
    _imgur->OnImageUploadProgress.Add(Guarded<const OnImageUploadProgressEventArgs&>(
        [this, promise](const OnImageUploadProgressEventArgs& args) {
            // The host client reports percent, so 45 becomes 0.45.
            ApplyRealProgress(*promise, *_links.Window->FacebookSlider, args.progress / 100.0f);
        }));
    _imgur->OnImageUploaded.Add(
        Guarded<const OnImageUploadedEventArgs&>([this, promise](const OnImageUploadedEventArgs& args) {
            // The order of the operands matters: the response is dereferenced only after success
            // has been checked. A link that ShareLink refuses fails the promise too.
            promise->Resolve(args.success && ShareLink(args.response->data.Link));
        }));

    promise->Progress = 0.05f;
    window.FacebookSlider->SetValueWithoutNotify(0.05f);
    // If the upload cannot be started, the promise is failed here, which turns the button back on
    // and empties the bar before any fake progress has begun.
    if (!_imgur->UploadImageFromFilePath(_links.Data->Path())) {
        promise->Failure();
        return;
    }
    StartRoutine(FakeProgress(promise, window.FacebookSlider, &SOCIAL_PROGRESS));
}

// Builds the graph before running any of it. The top promise posts the tweet and requires both the
// upload and the text, which run side by side while the player types. Without a login, both of
// them also require the login promise.
void Share2SocialsManager::ShareToTwitter() {
    auto top = SharePromise::Create([this](SharePromise& promise) { Tweet(promise); });
    _twitterPromise = top;
    _links.Window->TwitterButton->Interactable = false;
    top->OnSuccess.AddOneTime(Guarded<SharePromise&>([this](SharePromise&) {
        _links.Window->TwitterSlider->SetValueWithoutNotify(1);
        if (_links.UnlockAchievement) _links.UnlockAchievement();
        _links.Window->TwitterButton->Interactable = true;
    }));
    top->OnFailure.AddOneTime(Guarded<SharePromise&>([this](SharePromise&) {
        _links.Window->TwitterButton->Interactable = true;
        _twitterPromise.reset();
        _links.Window->TwitterSlider->SetValueWithoutNotify(0);
        _links.Window->HideTextMenu();
        _links.Window->HidePinMenu();
    }));

    auto upload = SharePromise::Create(
        [this](SharePromise::Ptr promise) { return WaitForUpload(std::move(promise)); }, *this);
    auto text = SharePromise::Create([this](SharePromise& promise) { WaitForText(promise); });
    top->Require(upload);
    top->Require(text);
    // Cancelling the text also settles the upload promise, which stops its fake progress and makes
    // ApplyRealProgress ignore later reports.
    text->OnFailure.AddOneTime(
        Delegate<void(SharePromise&)>::FromFunction([upload](SharePromise&) { upload->Failure(); }));
    upload->OnFailure.AddOneTime(
        Guarded<SharePromise&>([this](SharePromise&) { _links.Window->HideTextMenu(); }));

    if (_links.Twitter->IsLoggedIn()) {
        upload->Process();
        text->Process();
        return;
    }
    // Only the login is processed here. Its success starts the upload and the text through
    // RequirementMet; its failure fails both and, through them, the top promise.
    _loginPromise = SharePromise::Create([this](SharePromise& promise) { WaitForLogIn(promise); });
    upload->Require(_loginPromise);
    text->Require(_loginPromise);
    _loginPromise->Process();
}

// The handlers are added before LogIn is called, so an answer raised during that call is not
// missed. The captured self keeps the promise alive until the token response arrives.
void Share2SocialsManager::WaitForLogIn(SharePromise& promise) {
    auto self = promise.shared_from_this();
    _links.Twitter->OnShowPINFieldRequested.AddOneTime(Guarded<>([this] { _links.Window->ShowPinMenu(); }));
    _links.Twitter->OnAccessTokenResponse.AddOneTime(
        Delegate<void(bool)>::FromFunction([self](bool ok) { self->Resolve(ok); }));
    _links.Twitter->LogIn();
}

// Parks the promise behind _textReady, which the menu's confirm and cancel buttons call with true
// or false. A second call does no harm to the flow, since a finished promise ignores it.
void Share2SocialsManager::WaitForText(SharePromise& promise) {
    _textReady = [self = promise.shared_from_this()](bool ok) { self->Resolve(ok); };
    _links.Window->ShowTextMenu();
}

platform::Routine Share2SocialsManager::WaitForUpload(SharePromise::Ptr promise) {
    // Held here until the upload ends, whatever the flows do meanwhile.
    const auto tweet = _links.Twitter->PrepareTweetGIF(_links.Data->Path().string());
    // Tweet uses this object later, so it has to be stored before the upload can succeed.
    _gifTweet = tweet;
    tweet->OnUploadProgressChanged.Add(Guarded<float>([this, promise](float progress) {
        ApplyRealProgress(*promise, *_links.Window->TwitterSlider, progress);
    }));
    StartRoutine(FakeProgress(promise, _links.Window->TwitterSlider, &MICROBLOG_PROGRESS));
    // This handler captures only the promise and not the manager, so it needs no Guarded wrapper.
    tweet->OnUploadFinished.AddOneTime(
        Delegate<void(bool)>::FromFunction([promise](bool ok) { promise->Resolve(ok); }));
    auto upload = StartRoutine(tweet->Upload());
    co_await upload;
}

// Runs as the top promise's work, once the upload has set _gifTweet and NotifyTextIsReady has set
// _postText.
void Share2SocialsManager::Tweet(SharePromise& promise) {
    auto self = promise.shared_from_this();
    _gifTweet->OnTweetPosted.AddOneTime(
        Delegate<void(bool)>::FromFunction([self](bool ok) { self->Resolve(ok); }));
    StartRoutine(_gifTweet->Tweet(_postText));
}

void Share2SocialsManager::PinConfirmed() {
    _links.Twitter->EnterPin(_links.Window->TwitterPin->Text);
    _links.Window->HidePinMenu();
}

// Failing the login promise runs the whole chain down to the top promise, whose handler turns the
// button back on. If the login has already been settled, the call has no effect.
void Share2SocialsManager::PinCancelled() {
    if (_loginPromise) _loginPromise->Failure();
    _links.Window->HidePinMenu();
}

void Share2SocialsManager::NotifyTextIsReady() {
    const auto& typed = _links.Window->TweetText->Text;
    // Must be stored before _textReady is called: if the upload is already done, that call runs
    // Tweet at once, and Tweet reads _postText. An empty field posts DefaultTweet.
    _postText = typed.empty() ? DefaultTweet : typed;
    if (_textReady) _textReady(true);
    _links.Window->HideTextMenu();
}

void Share2SocialsManager::TextCancelled() {
    if (_textReady) _textReady(false);
    _links.Window->HideTextMenu();
}

} // namespace quelvar
