/*
 * Turns the tracks of a JSON timeline into time-sorted lists and plays them back as one merged
 * sequence. ReadClips and ReadCues validate entry by entry, so one bad entry costs only itself.
 * Play starts the Run coroutine, which walks both lists with one index each, waits for the earlier
 * entry and passes it to RunCue or RunTrackAction. Run does not sort, so it relies on the order
 * the readers leave in Clips and Cues.
 */
#include "scavenge/run/ScavengeTimeline.h"

#include "core/flow/SceneSettings.h"
#include "platform/animation/Animator.h"
#include "platform/files/DataFolders.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/run/ScavengeManager.h"

#include <algorithm>
#include <stdexcept>

namespace quelvar {

using platform::Log;

namespace {

// The match is exact and case-sensitive: "PAUSE" gives PAUSE, while "pause" gives nullopt, which
// ReadClips logs and skips.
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

// Serves the log messages only; SceneSettings is given the bare file name.
std::string PathOf(const std::string& file) {
    return (platform::files::ReadOnlyDataFolder() / "scenes" / (file + ".json")).string();
}

platform::json::Json ReadTrack(const std::string& file, const std::string& timeline, const char* track) {
    platform::json::Json clips = platform::json::Json::array();
    SceneSettings(file, timeline).Read(track, clips);
    if (clips.is_array()) return clips;
    // A value of another type is replaced by an empty list, so the callers' loops just run zero
    // times.
    Log::Error("{0}: {1}.{2}: must be a list of clips", PathOf(file), timeline, track);
    return platform::json::Json::array();
}

// The pointer leads into the clip's own JSON, so it is valid only while the track lives; ReadCues
// copies the strings into the cue before its loop moves on.
const std::string* StringField(const platform::json::Json& clip, const char* name) {
    const auto field = clip.find(name);
    return field != clip.end() && field->is_string() ? field->get_ptr<const std::string*>() : nullptr;
}

// Depth-first, the object itself before its children, so with duplicate names the first one in
// that order wins.
platform::SceneObject* FindByName(platform::SceneObject& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (auto* child : object.Children())
        if (auto* found = FindByName(*child, name)) return found;
    return nullptr;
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
    // Reached only by a number cast to the enum from outside its values, such as 7; the message
    // then carries that number.
    throw std::out_of_range(Log::Format("ScavangeAction {0} is not an action", static_cast<int>(action)));
}

std::vector<GameManagerTrackClip> ScavengeTimeline::ReadClips(const std::string& file,
                                                              const std::string& timeline,
                                                              std::optional<ScavangeAction> required) {
    const std::string path = PathOf(file);
    const auto track = ReadTrack(file, timeline, "GameManagerTrack");
    std::vector<GameManagerTrackClip> clips;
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
    // The stable sort keeps the file's order for equal times: a PAUSE and an UNPAUSE both at 5 run
    // in the order they were written.
    std::stable_sort(
        clips.begin(), clips.end(),
        [](const GameManagerTrackClip& a, const GameManagerTrackClip& b) { return a.Time < b.Time; });
    // This looks at the clips that survived parsing. If START is required and the file says
    // "start", two errors are logged: the unknown action and the missing START. The remaining
    // clips are returned all the same.
    if (required && std::none_of(clips.begin(), clips.end(),
                                 [&](const GameManagerTrackClip& clip) { return clip.Action == *required; }))
        Log::Error("{0}: {1} has no {2} clip", path, timeline, ActionName(*required));
    return clips;
}

std::vector<AnimatorCue> ScavengeTimeline::ReadCues(const std::string& file, const std::string& timeline) {
    std::vector<AnimatorCue> cues;
    for (const auto& clip : ReadTrack(file, timeline, "AnimatorTrack")) {
        const auto time = clip.is_object() ? clip.find("time") : clip.end();
        const auto* object = clip.is_object() ? StringField(clip, "object") : nullptr;
        const auto* state = clip.is_object() ? StringField(clip, "state") : nullptr;
        const auto* trigger = clip.is_object() ? StringField(clip, "trigger") : nullptr;
        // The comparison of the two null checks is true when both names are given or both are
        // absent, so exactly one of them gets through.
        if (time == clip.end() || !time->is_number() || !object ||
            (state == nullptr) == (trigger == nullptr)) {
            Log::Error(
                "{0}: {1}.AnimatorTrack: a cue needs a \"time\", an \"object\" and either a \"state\" or a "
                "\"trigger\"",
                PathOf(file), timeline);
            continue;
        }
        cues.push_back({time->get<float>(), *object, state ? *state : "", trigger ? *trigger : ""});
    }
    std::stable_sort(cues.begin(), cues.end(),
                     [](const AnimatorCue& a, const AnimatorCue& b) { return a.Time < b.Time; });
    return cues;
}

void ScavengeTimeline::Play(ScavengeManager* manager) {
    StartRoutine(Run(manager));
}

void ScavengeTimeline::RunCue(const AnimatorCue& cue) {
    platform::Animator* animator = nullptr;
    // The search runs when the cue is due, so it sees the objects the scene holds at that moment.
    // It stops at the first object of the name, even if that one has no animator.
    for (auto* root : Object().OwningScene().Roots())
        if (auto* found = FindByName(*root, cue.Object)) {
            animator = found->GetComponent<platform::Animator>();
            break;
        }
    if (!animator) {
        Log::Error("{0}: the animator cue at {1} s names '{2}', which is no object with an animator",
                   Object().Name(), cue.Time, cue.Object);
        return;
    }
    // Trigger decides the branch: a cue carrying both names would only set its trigger.
    if (cue.Trigger.empty()) {
        animator->Play(cue.State);
    } else {
        animator->SetTrigger(cue.Trigger);
    }
}

// The manager is held weakly because the coroutine can outlast it across its waits.
platform::Routine ScavengeTimeline::Run(platform::Weak<ScavengeManager> manager) {
    _playing = true;
    const double start = platform::Engine::Current().Clock().GameTime();
    size_t clip = 0;
    size_t cue = 0;
    while (clip < Clips.size() || cue < Cues.size()) {
        // The size checks come first so that neither list is indexed past its end. With cues at 0
        // and 2 and a clip at 2, the order is cue 0, cue 2, clip 2, since the <= favours the cue.
        const bool cueNext =
            cue < Cues.size() && (clip == Clips.size() || Cues[cue].Time <= Clips[clip].Time);
        // Each due time counts from the common start, not from the previous entry, so a late frame
        // does not push the rest back. Started at 10, a clip at 2 is due at 12.
        const double due = start + (cueNext ? Cues[cue].Time : Clips[clip].Time);
        platform::WaitUntil reached([due] { return platform::Engine::Current().Clock().GameTime() >= due; });
        co_await reached;
        if (cueNext) {
            RunCue(Cues[cue++]);
        } else if (auto* target = manager.Get()) {
            RunTrackAction(*target, Clips[clip++].Action);
        } else {
            // The manager is gone; the clip is still waited for and counted, so the loop can end
            // and later cues keep their times.
            ++clip;
        }
    }
    _playing = false;
}

} // namespace quelvar
