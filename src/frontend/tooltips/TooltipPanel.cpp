/*
 * Shows and hides tooltip panels and keeps one visible per host: a panel that appears tells its
 * host, which hides the others. Hiding also ends a handler's time as a localisation parameter
 * source, through OnHidden.
 */
#include "frontend/tooltips/TooltipPanel.h"

#include "platform/l10n/Localization.h"

namespace quelvar {

bool TooltipContentHandler::IsShown() const {
    const auto* panel = Panel();
    return panel && panel->Visible;
}

void TooltipContentHandler::Show() {
    auto* panel = Panel();
    if (!panel) return;
    const bool wasShown = panel->Visible;
    panel->Visible = true;
    // Only the step from hidden to visible reaches the host; showing a visible panel again
    // disturbs nothing.
    if (!wasShown && _manager) _manager->Activate(*this);
}

void TooltipContentHandler::Hide() {
    if (auto* panel = Panel()) panel->Visible = false;
    // Runs even when the panel is gone or was already hidden, so a registered parameter source is
    // still withdrawn.
    OnHidden();
}

namespace {

platform::Localization::ParameterSource SourceOf(TooltipParameterSourceHandler& handler) {
    return platform::Localization::ParameterSource::Bind<&TooltipParameterSourceHandler::GetParameterValue>(
        handler);
}

} // namespace

void TooltipParameterSourceHandler::RegisterInLocalization() {
    if (_registered) return;
    platform::Localization::Instance().AddParameterSource(SourceOf(*this));
    _registered = true;
}

void TooltipParameterSourceHandler::UnregisterInLocalization() {
    if (!_registered) return;
    // Binds the same method and object again, as no copy of the added source is kept.
    platform::Localization::Instance().RemoveParameterSource(SourceOf(*this));
    _registered = false;
}

void TooltipsUIManager::Register(TooltipContentHandler& handler) {
    _handlers.emplace_back(&handler);
    handler.SetManager(this);
}

void TooltipsUIManager::Activate(const TooltipContentHandler& handler) {
    for (const auto& entry : _handlers)
        if (auto* other = entry.Get(); other && other != &handler) other->Hide();
}

} // namespace quelvar
