#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace quelvar {

class ScavengeManager;

enum class ScavangeAction { START = 0, PAUSE = 1, UNPAUSE = 2, SHOW_SUMMARY = 3 };

// One clip of the game-manager track: its action, at a time of the timeline.
struct GameManagerTrackClip {
    float Time = 0;
    ScavangeAction Action = ScavangeAction::START;
};

// A cue of the animator track: at its time the named object's animator plays State, or gets Trigger.
struct AnimatorCue {
    float Time = 0;
    std::string Object;
    std::string State;
    std::string Trigger;
};

// Hands a clip's action to the manager; throws std::out_of_range for a value outside ScavangeAction.
void RunTrackAction(ScavengeManager& manager, ScavangeAction action);

// An authored sequence of the scavenge scene: its game-manager track and its animator cues play
// on game time from Play; at one time the cues come before the clip.
class ScavengeTimeline : public TZBehaviour {
public:
    std::vector<GameManagerTrackClip> Clips;
    std::vector<AnimatorCue> Cues;

    // Reads the track of the named timeline from content/scenes/FILE.json:
    // {"IntroTimeline": {"GameManagerTrack": [{"time": 2, "action": "START"}]}}. An unknown
    // action or a missing required one is logged with the file and the timeline; the bad
    // clips are left out.
    static std::vector<GameManagerTrackClip> ReadClips(const std::string& file, const std::string& timeline,
                                                       std::optional<ScavangeAction> required);

    // The cues of the named timeline's "AnimatorTrack": [{"time": 0, "object": "Door", "state": "Open"}],
    // each with a "state" or a "trigger". A broken cue is logged with the file and the timeline and left out.
    static std::vector<AnimatorCue> ReadCues(const std::string& file, const std::string& timeline);

    // Without a manager only the cues play.
    void Play(ScavengeManager* manager);
    bool IsPlaying() const { return _playing; }

private:
    platform::Routine Run(platform::Weak<ScavengeManager> manager);
    void RunCue(const AnimatorCue& cue);

    bool _playing = false;
};

} // namespace quelvar
