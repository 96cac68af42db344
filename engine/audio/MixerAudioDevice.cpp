/*
 * Plays clips through SDL_mixer, converting each to the output format once and caching the result.
 * Play picks a channel and returns an id that combines the channel with a generation count, so an
 * id from an earlier sound cannot touch the one that replaced it. A separate clock tracks how long
 * each voice lasts, and it is started, stopped and paused in step with the mixer.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr int kChunkBytes = 1024;  ///< about 12 ms of output: short enough for taps to feel instant
constexpr int kChannelBits = 6;    ///< voice id = generation << kChannelBits | channel
// 24 generation bits above 6 channel bits use 30 in all, so an id stays a non-negative int and -1
// is free to mean no voice.
constexpr int kGenerationMask = 0xFFFFFF;
static_assert(MixerAudioDevice::kChannels <= (1 << kChannelBits));

// Out-of-range volumes are clamped first; 0.5 becomes 64 of the mixer's 128.
int MixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(AudioClip::kRate, AUDIO_S16SYS, 2, kChunkBytes) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may open with a different rate or layout than requested, so conversion targets what
  // it reports here.
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(frequency, format, channels));
}

MixerAudioDevice::MixerAudioDevice(int frequency, uint16_t format, int channels)
    : frequency_(frequency), format_(format), outputChannels_(channels), channels_(kChannels) {}

MixerAudioDevice::~MixerAudioDevice() {
  // Playback halts before the chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [clip, cached] : chunks_) Mix_FreeChunk(cached.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDevice::Convert(const AudioClip& clip, CachedChunk& out) const {
  SDL_AudioCVT cvt;
  int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kRate, format_, Uint8(outputChannels_),
                                 frequency_);
  if (needed < 0) return false;
  size_t bytes = clip.samples().size() * sizeof(int16_t);
  // SDL converts in place and may need len_mult times the input size while it works, so the buffer
  // is allocated that large and trimmed afterwards.
  out.data.assign(bytes * size_t(std::max(1, cvt.len_mult)), 0);
  std::memcpy(out.data.data(), clip.samples().data(), bytes);
  cvt.buf = out.data.data();
  cvt.len = int(bytes);
  // Set by hand for the case where no conversion is needed and SDL_ConvertAudio is not called.
  cvt.len_cvt = int(bytes);
  if (needed > 0 && SDL_ConvertAudio(&cvt) != 0) return false;
  out.data.resize(size_t(cvt.len_cvt));
  // Where the samples came from is kept so ChunkFor can tell when a cached chunk no longer matches
  // its clip.
  out.source = clip.samples().data();
  out.sourceSize = clip.samples().size();
  return true;
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
  auto it = chunks_.find(&clip);
  if (it != chunks_.end()) {
    // The cache key is the clip's address, which a different clip may later occupy, so the sample
    // buffer and size must match too.
    if (it->second.source == clip.samples().data() && it->second.sourceSize == clip.samples().size())
      return it->second.chunk;
    Mix_FreeChunk(it->second.chunk);  // halts any channel still playing it
    chunks_.erase(it);
  }
  CachedChunk cached;
  if (!Convert(clip, cached)) {
    Log::Warning("cannot convert clip " + clip.name + ": " + SDL_GetError());
    return nullptr;
  }
  CachedChunk& stored = chunks_[&clip] = std::move(cached);
  // The chunk borrows these bytes instead of copying them, so the cache entry has to outlive it.
  stored.chunk = Mix_QuickLoad_RAW(stored.data.data(), Uint32(stored.data.size()));
  return stored.chunk;
}

int MixerAudioDevice::PickChannel() const {
  int oldestShot = -1, oldestLoop = -1;
  auto older = [this](int i, int than) {
    // A negative index means no candidate yet, so the first busy channel of each kind is taken.
    return than < 0 || channels_[size_t(i)].startOrder < channels_[size_t(than)].startOrder;
  };
  for (int i = 0; i < kChannels; ++i) {
    if (!clock_.IsPlaying(VoiceOn(i))) return i;
    int& oldest = channels_[size_t(i)].loop ? oldestLoop : oldestShot;
    if (older(i, oldest)) oldest = i;
  }
  // Every channel is busy: cut the oldest one-shot, and a loop only when nothing else plays.
  return oldestShot >= 0 ? oldestShot : oldestLoop;
}

int MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
  ReportPlay(clip);
  // An empty clip is still reported to the trace but gets no voice.
  if (clip.empty()) return -1;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return -1;
  int ch = PickChannel();
  // Done while the channel still carries its old generation, since VoiceOn would name the new
  // voice after the increment below.
  clock_.Stop(VoiceOn(ch));
  Mix_HaltChannel(ch);
  Mix_Volume(ch, MixVolume(volume));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return -1;
  // A sound started during a pause must wait with the others.
  if (paused_) Mix_Pause(ch);
  Channel& c = channels_[size_t(ch)];
  // This makes earlier ids for the channel stale. On channel 5, going from generation 1 to 2
  // changes the id from 69 to 133, and 69 >> 6 no longer matches.
  c.generation = (c.generation + 1) & kGenerationMask;
  c.loop = loop;
  c.startOrder = ++plays_;
  clock_.Start(VoiceOn(ch), clip.Seconds(), loop);
  return VoiceOn(ch);
}

int MixerAudioDevice::VoiceOn(int channel) const { return channels_[size_t(channel)].generation << kChannelBits | channel; }

int MixerAudioDevice::ChannelOf(int voice) const {
  if (voice < 0) return -1;
  int ch = voice & ((1 << kChannelBits) - 1);
  // The low bits can hold a number beyond the last channel, so the range is checked before
  // indexing.
  if (ch >= kChannels || channels_[size_t(ch)].generation != voice >> kChannelBits) return -1;
  return ch;
}

void MixerAudioDevice::Stop(int voice) {
  if (int ch = ChannelOf(voice); ch >= 0) {
    Mix_HaltChannel(ch);
    clock_.Stop(voice);
  }
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

// An id whose channel has gone to a newer sound is refused before the clock is asked.
bool MixerAudioDevice::IsPlaying(int voice) const { return ChannelOf(voice) >= 0 && clock_.IsPlaying(voice); }

void MixerAudioDevice::PauseAll(bool paused) {
  // Remembered for Play, because Mix_Pause(-1) does not cover sounds started later. The clock
  // pauses too, so voices do not run out during the silence.
  paused_ = paused;
  clock_.Pause(paused);
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

}  // namespace eng
