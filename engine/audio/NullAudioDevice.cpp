#include "engine/audio/AudioDevice.h"

namespace eng {
namespace {
class NullAudioDevice : public AudioDevice {
 public:
  int Play(const AudioClip&, float, bool) override { return -1; }
  void Stop(int) override {}
  void SetVolume(int, float) override {}
  bool IsPlaying(int) const override { return false; }
  void Update(double) override {}
  void PauseAll(bool) override {}
};
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::CreateNull() { return std::make_unique<NullAudioDevice>(); }

}  // namespace eng
