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

// One row per sound. The player, the effect generator, the tests and the
// benchmarks all read this table; a new sound is a row here plus its recording.
struct CSound {
    SoundId id;
    // The recording's file name without ".wav", in resources/sounds and in the
    // executable's resources under ":/sounds/".
    const char* fileStem;
    // False for a sound that is skipped while another still plays rather than
    // cutting it off.
    bool mayCutOff;
};

inline constexpr CSound kSounds[] = {
    {kSoundHighScore, "high-score", true},
    {kSoundTake, "take", false},
    {kSoundDrop, "drop", true},
    {kSoundNoHighScore, "no-high-score", true},
    {kSoundUndo, "undo", true},
    {kSoundRotate, "rotate", false},
    {kSoundClear, "clear", true},
};

constexpr bool MayCutOff(SoundId id)
{
    for (const CSound& sound : kSounds)
        if (sound.id == id)
            return sound.mayCutOff;
    return true;
}

} // namespace zantrel
