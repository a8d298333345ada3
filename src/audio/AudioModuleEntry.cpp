// The entry point of the audio module: the game's audio on SDL2_mixer.

#include "AudioModule.h"
#include "AudioSystem.h"
#include "EffectChannel.h"
#include "MidiDevice.h"

namespace zantrel {
namespace {

// Holds no state of its own: the device calls go to the static CAudioSystem, so the channels and
// synthesizers made here share one device.
class CSdlAudio final : public IAudioModule {
  public:
    bool IsOpen() const override { return CAudioSystem::IsOpen(); }
    bool IsIdle() const override { return CAudioSystem::IsIdle(); }
    void CloseInBackground() override { CAudioSystem::CloseInBackground(); }
    void Close() override { CAudioSystem::Close(); }
    std::string DriverName() const override { return CAudioSystem::DriverName(); }
    void SetUseWatcher(std::function<void()> watcher) override
    {
        CAudioSystem::SetUseWatcher(std::move(watcher));
    }

    std::unique_ptr<IEffectChannel> MakeEffectChannel() override
    {
        return std::make_unique<CEffectChannel>();
    }
    std::unique_ptr<IMidiSynthesizer> MakeMidiSynthesizer(const std::filesystem::path& soundFont,
                                                          std::function<void()> notifyLoaded) override
    {
        return std::make_unique<CMidiDevice>(soundFont, std::move(notifyLoaded));
    }
};

} // namespace
} // namespace zantrel

// C linkage keeps the name unmangled, so a lookup by the text of kAudioModuleEntry finds it;
// default visibility exports it even when the module is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) zantrel::IAudioModule*
ZantrelAudioModule(int interfaceVersion)
{
    // Handed out by address and owned here, so callers must not delete it. A game built with
    // version 1 would get null from a module built with 2.
    static zantrel::CSdlAudio audio;
    return interfaceVersion == zantrel::kAudioModuleVersion ? &audio : nullptr;
}
