#pragma once

#include "platform/lifetime/Delegate.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "sharing/imagehost/ImgurClient.h"
#include "sharing/keys/SharingKeys.h"
#include "sharing/microblog/API.h"
#include "sharing/share/SharePromise.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quelvar {

class GIFPreviewWindow;
class IShareableGif;
class TwitterManager;

namespace platform {
class Slider;
}

// Drives the share screen: the preview, saving the image, posting it through
// the image host, and posting it to the microblog. Each posting flow is a
// small graph of SharePromises. Closing the screen deletes the image unless
// it was saved.
class Share2SocialsManager : public platform::Component {
public:
    // One step of a fake progress: while below Until, progress grows by Rate x dt.
    struct FakeStep {
        float Until;
        float Rate;
    };
    static const std::vector<FakeStep> SAVE_PROGRESS;
    static const std::vector<FakeStep> SOCIAL_PROGRESS;
    static const std::vector<FakeStep> MICROBLOG_PROGRESS;

    struct Links {
        IShareableGif* Data = nullptr;
        // None when the microblog is off.
        TwitterManager* Twitter = nullptr;
        GIFPreviewWindow* Window = nullptr;
        SharingKeys Keys;
        // Unlocks SpaceSelfieAchievement.
        std::function<void()> UnlockAchievement;
    };
    // Set up by the scene before the first frame.
    void Configure(Links links);

    std::string DefaultTweet = "Quelvar!";

    void ShareAdventure();
    void Hide();
    void SetUrl(std::string url) { _url = std::move(url); }
    void Save();
    void ShareToFacebook();
    void ShareToTwitter();
    void PinConfirmed();
    void PinCancelled();
    void NotifyTextIsReady();
    void TextCancelled();

    bool IsSaved() const { return _saved; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDataReady();
    void OnDataProgress(float progress);
    void ApplyReady();
    void EnableButtons();
    bool ShareLink(const std::string& link);
    void WaitForLogIn(SharePromise& promise);
    void WaitForText(SharePromise& promise);
    platform::Routine WaitForUpload(SharePromise::Ptr promise);
    void Tweet(SharePromise& promise);
    platform::Routine FakeProgress(SharePromise::Ptr promise, platform::Slider* slider,
                                   const std::vector<FakeStep>* steps);
    static void ApplyRealProgress(SharePromise& promise, platform::Slider& slider, float progress);
    // A handler that does nothing once this manager is gone.
    template <typename... Args>
    platform::Delegate<void(Args...)> Guarded(std::type_identity_t<std::function<void(Args...)>> action);

    Links _links;
    // Copied by the encoding thread's handlers, which must not touch the object to learn it is gone.
    std::weak_ptr<const void> _alive;
    bool _saved = false;
    bool _saveProgressStarted = false;
    std::string _url;
    std::unique_ptr<ImgurClient> _imgur;
    SharePromise::Ptr _socialPromise;
    std::shared_ptr<API::GIFTweet> _gifTweet;
    std::string _postText;
    std::function<void(bool)> _textReady;
    SharePromise::Ptr _twitterPromise;
    SharePromise::Ptr _loginPromise;
};

} // namespace quelvar
