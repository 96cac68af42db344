#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace eng {

/// Plays clips through SDL_mixer. Each clip becomes a mixer chunk in the device's own format
/// the first time it plays and is kept for later plays. A voice id names a channel and the
/// play on it, so an old id never stops or changes a newer sound on the same channel.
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
  void Update(double) override {}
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

  int frequency_;
  uint16_t format_;
  int outputChannels_;
  std::unordered_map<const AudioClip*, CachedChunk> chunks_;
  std::vector<Channel> channels_;
  uint64_t plays_ = 0;
  bool paused_ = false;
};

}  // namespace eng
