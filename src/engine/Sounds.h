#pragma once

namespace zantrel {

// Sound identifiers of the game's events.
enum SoundId : int {
    kSoundHighScore = 147,
    kSoundTake = 149,
    kSoundDrop = 150,
    kSoundNoHighScore = 152,
    kSoundUndo = 153,
    kSoundRotate = 154,
    kSoundClear = 191,
};

} // namespace zantrel
