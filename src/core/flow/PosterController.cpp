/*
 * Fills one poster view: the two terms are translated into the labels, the sprite is looked up by
 * name, and the view's object is activated last. A widget that is absent is skipped.
 */
#include "core/flow/PosterController.h"

#include "core/content/ContentManager.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

namespace {

// A term without translation, or no term, shows nothing.
void ShowTerm(const platform::Weak<platform::Label>& label, const std::string& term) {
    if (auto* shown = label.Get())
        shown->Text = term.empty() ? std::string()
                                   : platform::Localization::Instance().GetTranslation(term).value_or("");
}

} // namespace

void PosterController::SetPoster(const Poster& poster) {
    ShowTerm(_topText, poster.TopText);
    ShowTerm(_bottomText, poster.BottomText);
    // An empty name skips the lookup. Without a sprite the error is logged, the image loses its
    // previous picture, and the view still shows with its texts.
    auto picture = poster.PosterImage.empty() ? std::nullopt : ContentManager::GetSprite(poster.PosterImage);
    if (!picture) platform::Log::Error(NO_POSTER_SPRITE_ERROR);
    if (auto* image = _posterImage.Get()) image->Sprite = picture;
    Object().SetActive(true);
}

} // namespace quelvar
