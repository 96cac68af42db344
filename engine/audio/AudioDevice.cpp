/*
 * Creates sound devices and writes the trace event for a play. CreateMixer falls back to the
 * silent device when the mixer cannot open, logging the reason that Open left in why.
 */
#include "engine/audio/AudioDevice.h"

#include <string>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace eng {

void AudioDevice::ReportPlay(const AudioClip& clip) { Trace::Emit("sound", {{"clip", clip.name}}); }

std::unique_ptr<AudioDevice> AudioDevice::CreateMixer() {
  std::string why;
  if (auto mixer = MixerAudioDevice::Open(why)) return mixer;
  Log::Warning("no sound device (" + why + "): sounds stay silent");
  return CreateNull();
}

std::unique_ptr<AudioDevice> AudioDevice::CreateNull() { return std::make_unique<NullAudioDevice>(); }

}  // namespace eng
