/*
 * Keeps one channel for each voice id and sums the channels into 16-bit samples. Follow sets
 * target gains, and Mix moves towards them sample by sample. The class has no lock, so its caller
 * must keep the two from overlapping.
 */
#include "platform/voice_mixer.h"

#include <algorithm>

namespace platform {
namespace {

// A full swing from 0 to 1 takes 882 samples, or 20 ms.
constexpr float kRampPerSample = 1 / (0.02f * kSampleRate);
/// The device runs a little behind the game. Within this much of either end, a sound is not cut.
constexpr std::size_t kSlack = kSampleRate / 8;

}  // namespace

void VoiceMixer::Follow(std::span<const engine::Voice> voices, std::span<const Samples> samples) {
  for (Channel& channel : channels) {
    if (std::ranges::count(voices, channel.id, &engine::Voice::id) > 0) continue;
    channel.isReleased = true;
    if (channel.loops || channel.samples->size() - channel.next > kSlack) channel.wantedGain = 0;
  }
  // A finished channel whose voice is still listed stays, or the next call would start it again.
  std::erase_if(channels, [](const Channel& channel) {
    return channel.isReleased && (channel.gain == 0 || channel.next == channel.samples->size());
  });

  for (std::size_t i = 0; i < voices.size(); ++i) {
    const engine::Voice& voice = voices[i];
    auto channel = std::ranges::find(channels, voice.id, &Channel::id);
    if (channel == channels.end()) {
      if (!samples[i] || samples[i]->empty()) continue;
      // At 0.1 s this is 4410, below the slack of 5512, so the clip plays from its start at full
      // volume. At 2 s it joins at sample 88200 and fades in.
      const auto at = static_cast<std::size_t>(voice.position * kSampleRate);
      channel = channels.insert(
          channel, at < kSlack
                       ? Channel{voice.id, samples[i], 0, voice.volume}
                       : Channel{voice.id, samples[i], std::min(at, samples[i]->size()), 0});
    }
    channel->wantedGain = voice.volume;
    channel->loops = voice.loops;
  }
}

void VoiceMixer::Mix(std::span<std::int16_t> out) {
  for (std::int16_t& sample : out) {
    float sum = 0;
    for (Channel& channel : channels) {
      if (channel.next == channel.samples->size()) {
        if (!channel.loops) continue;
        // Index 0 exists, because Follow starts no empty clip.
        channel.next = 0;
      }
      channel.gain = std::clamp(channel.wantedGain, channel.gain - kRampPerSample,
                                channel.gain + kRampPerSample);
      sum += channel.gain * (*channel.samples)[channel.next++];
    }
    sample = static_cast<std::int16_t>(std::clamp<float>(sum, INT16_MIN, INT16_MAX));
  }
}

}  // namespace platform
