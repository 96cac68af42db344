#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace eng {

/// Mixes bytes into a running 64-bit hash: fast and well spread, for telling frames and
/// meshes apart, not for security.
inline uint64_t HashBytes(uint64_t seed, const void* data, size_t bytes) {
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
  auto mix = [](uint64_t& lane, uint64_t v) {
    lane = (lane ^ v) * kMul;
    lane ^= lane >> 29;
  };
  const auto* p = static_cast<const unsigned char*>(data);
  auto word = [&p](size_t at) {
    uint64_t v;
    std::memcpy(&v, p + at, 8);
    return v;
  };
  // Four lanes side by side: a frame hashes megabytes of vertices, and one lane would wait on
  // its own multiplications.
  uint64_t lanes[4] = {seed, seed ^ 0x243F6A8885A308D3ull, seed ^ 0x13198A2E03707344ull, seed ^ 0xA4093822299F31D0ull};
  for (; bytes >= 32; p += 32, bytes -= 32)
    for (size_t k = 0; k < 4; ++k) mix(lanes[k], word(8 * k));
  for (; bytes >= 8; p += 8, bytes -= 8) mix(lanes[0], word(0));
  uint64_t tail = bytes;
  for (size_t i = 0; i < bytes; ++i) tail = tail << 8 | p[i];
  mix(lanes[1], tail ^ 0xA5A5A5A5ull);
  for (size_t k = 1; k < 4; ++k) mix(lanes[0], lanes[k]);
  return lanes[0];
}

/// Mixes a value of a type without padding (numbers, and structs of them) into a hash.
template <class T>
void HashMix(uint64_t& h, const T& value) {
  h = HashBytes(h, &value, sizeof value);
}

}  // namespace eng
