#pragma once
// The mixer's sample format: 32-bit float at 48 kHz; the mix itself is interleaved stereo.
namespace engine {

inline constexpr int kMixRate = 48000;
inline constexpr int kMixChannels = 2;

}  // namespace engine
