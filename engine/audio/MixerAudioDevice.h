#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceClock.h"

struct Mix_Chunk;

namespace eng {

/// Plays clips through SDL_mixer. Each clip becomes a mixer chunk in the device's own format
/// the first time it plays and is kept for later plays. A voice id names a channel and the
/// play on it, so an old id never stops or changes a newer sound on the same channel. Whether
/// a voice is playing, and so which channel is free, follows the frame clock (VoiceClock), not
/// the mixer's thread: the game goes the same way with and without a sound card.
class MixerAudioDevice : public AudioDevice {
 public:
  static constexpr int kChannels = 32;

  /// Opens the sound device; none (and the reason in why) when it cannot be opened.
  static std::unique_ptr<MixerAudioDevice> Open(std::string& why);
  ~MixerAudioDevice() override;

  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void Update(double now) override { clock_.Update(now); }
  void PauseAll(bool paused) override;

 private:
  MixerAudioDevice(int frequency, uint16_t format, int channels);

  struct CachedChunk {
    std::vector<uint8_t> data;  ///< the converted samples; the chunk only points at them
    Mix_Chunk* chunk = nullptr;
    const int16_t* source = nullptr;  ///< the clip's samples when converted, to notice a new clip at an old address
    size_t sourceSize = 0;
  };
  struct Channel {
    int generation = 0;
    bool loop = false;
    uint64_t startOrder = 0;
  };

  Mix_Chunk* ChunkFor(const AudioClip& clip);
  bool Convert(const AudioClip& clip, CachedChunk& out) const;
  int PickChannel() const;
  int ChannelOf(int voice) const;  ///< -1 when the id is stale or not ours
  int VoiceOn(int channel) const;  ///< the id of the channel's latest play

  int frequency_;
  uint16_t format_;
  int outputChannels_;
  std::unordered_map<const AudioClip*, CachedChunk> chunks_;
  std::vector<Channel> channels_;
  uint64_t plays_ = 0;
  bool paused_ = false;
  VoiceClock clock_;
};

}  // namespace eng
