#pragma once

#include "ui/music/music_request.h"

namespace ui {

/// What should be sounding, and which scene track a battle has interrupted. It touches no audio.
class MusicState {
public:
    const MusicRequest& Current() const { return _current; }
    const MusicRequest& Resume() const { return _resume; }
    bool HasResume() const { return !_resume.IsNone(); }
    bool IsBattle() const { return _current.kind == MusicSourceKind::Battle; }
    bool IsPlaying() const { return _current.IsAudible(); }

    /// The current request again changes nothing. Any request but a battle's forgets the interrupted track.
    MusicTransition Play(const MusicRequest& request);
    MusicTransition EnterBattle(const MusicRequest& request);
    /// Ends a battle's music: in silence, when it interrupted no scene track.
    MusicTransition ResumeSceneMusic();
    MusicTransition Stop();
    void Reset() { *this = {}; }

    std::string Describe() const;
    /// On false, `broken` names the first rule that does not hold.
    bool CheckInvariants(std::string& broken) const;

private:
    MusicTransition SwitchTo(MusicRequest next);

    MusicRequest _current;
    MusicRequest _resume;
};

}  // namespace ui
