/*
 * Update moves new save notices into a queue and, when the panel is hidden, shows the oldest one.
 * OnClickOk only hides the panel, and the next Update then brings up the notice that follows.
 * While the panel is up, later notices wait in the order they came.
 */
#include "frontend/menu/SaveNoticePanel.h"

#include "platform/l10n/Localization.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

namespace {

constexpr const char* KEPT_TERM = "MENU_SAVE_NOTICE";
constexpr const char* NOT_KEPT_TERM = "MENU_SAVE_NOTICE_NOT_KEPT";

// Translations are authored text: only the three known places are filled in.
void Fill(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains the placeholder
    // itself is not expanded again and the loop ends.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

std::string SaveNoticePanel::TextOf(const SaveNotice& notice) {
    const char* term = notice.Backup.empty() ? NOT_KEPT_TERM : KEPT_TERM;
    auto text = platform::Localization::Instance().GetTranslation(term).value_or(term);
    Fill(text, "{0}", notice.File);
    Fill(text, "{1}", notice.Fault);
    Fill(text, "{2}", notice.Backup);
    return text;
}

void SaveNoticePanel::Update() {
    for (auto& notice : SaveNotices::TakeAll())
        _waiting.push_back(std::move(notice));
    auto* panel = _panel.Get();
    if (!panel || panel->ActiveSelf() || _waiting.empty()) return;
    if (auto* text = _text.Get()) text->Text = TextOf(_waiting.front());
    _waiting.pop_front();
    panel->SetActive(true);
}

void SaveNoticePanel::OnClickOk() {
    if (auto* panel = _panel.Get()) panel->SetActive(false);
}

} // namespace quelvar
