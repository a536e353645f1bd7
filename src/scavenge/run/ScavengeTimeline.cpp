#include "scavenge/run/ScavengeTimeline.h"

#include "core/flow/SceneSettings.h"
#include "platform/files/DataFolders.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "scavenge/run/ScavengeManager.h"

#include <algorithm>
#include <stdexcept>

namespace quelvar {

using platform::Log;

namespace {

std::optional<ScavangeAction> ParseAction(const std::string& name) {
    static constexpr std::pair<const char*, ScavangeAction> NAMES[] = {
        {"START", ScavangeAction::START},
        {"PAUSE", ScavangeAction::PAUSE},
        {"UNPAUSE", ScavangeAction::UNPAUSE},
        {"SHOW_SUMMARY", ScavangeAction::SHOW_SUMMARY}};
    for (const auto& [text, action] : NAMES)
        if (name == text) return action;
    return std::nullopt;
}

const char* ActionName(ScavangeAction action) {
    switch (action) {
    case ScavangeAction::START:
        return "START";
    case ScavangeAction::PAUSE:
        return "PAUSE";
    case ScavangeAction::UNPAUSE:
        return "UNPAUSE";
    case ScavangeAction::SHOW_SUMMARY:
        return "SHOW_SUMMARY";
    }
    return "?";
}

} // namespace

void RunTrackAction(ScavengeManager& manager, ScavangeAction action) {
    switch (action) {
    case ScavangeAction::START:
        manager.StartGameplay();
        return;
    case ScavangeAction::PAUSE:
        manager.PauseGameplay();
        return;
    case ScavangeAction::UNPAUSE:
        manager.UnpauseGameplay();
        return;
    case ScavangeAction::SHOW_SUMMARY:
        manager.ShowSummary();
        return;
    }
    throw std::out_of_range(Log::Format("ScavangeAction {0} is not an action", static_cast<int>(action)));
}

std::vector<GameManagerTrackClip> ScavengeTimeline::ReadClips(const std::string& file,
                                                              const std::string& timeline,
                                                              std::optional<ScavangeAction> required) {
    const std::string path = (platform::files::ReadOnlyDataFolder() / "scenes" / (file + ".json")).string();
    platform::json::Json track = platform::json::Json::array();
    SceneSettings(file, timeline).Read("GameManagerTrack", track);
    std::vector<GameManagerTrackClip> clips;
    if (!track.is_array()) {
        Log::Error("{0}: {1}.GameManagerTrack: must be a list of clips", path, timeline);
        track = platform::json::Json::array();
    }
    for (const auto& clip : track) {
        const auto time = clip.is_object() ? clip.find("time") : clip.end();
        const auto action = clip.is_object() ? clip.find("action") : clip.end();
        if (!clip.is_object() || time == clip.end() || !time->is_number() || action == clip.end() ||
            !action->is_string()) {
            Log::Error("{0}: {1}.GameManagerTrack: a clip needs a \"time\" and an \"action\"", path,
                       timeline);
            continue;
        }
        const auto parsed = ParseAction(action->get<std::string>());
        if (!parsed) {
            Log::Error("{0}: {1}.GameManagerTrack: unknown action \"{2}\"", path, timeline,
                       action->get<std::string>());
            continue;
        }
        clips.push_back({time->get<float>(), *parsed});
    }
    std::stable_sort(
        clips.begin(), clips.end(),
        [](const GameManagerTrackClip& a, const GameManagerTrackClip& b) { return a.Time < b.Time; });
    if (required && std::none_of(clips.begin(), clips.end(),
                                 [&](const GameManagerTrackClip& clip) { return clip.Action == *required; }))
        Log::Error("{0}: {1} has no {2} clip", path, timeline, ActionName(*required));
    return clips;
}

void ScavengeTimeline::Play(ScavengeManager& manager) {
    StartRoutine(Run(&manager));
}

platform::Routine ScavengeTimeline::Run(platform::Weak<ScavengeManager> manager) {
    _playing = true;
    const double start = platform::Engine::Current().Clock().GameTime();
    for (const auto& clip : Clips) {
        const double due = start + clip.Time;
        platform::WaitUntil reached([due] { return platform::Engine::Current().Clock().GameTime() >= due; });
        co_await reached;
        if (auto* target = manager.Get()) RunTrackAction(*target, clip.Action);
    }
    _playing = false;
}

} // namespace quelvar
