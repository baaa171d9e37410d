/*
 * Plays the game's voices through SDL_mixer's music hook, across three threads. The game calls
 * Follow, which queues clips it has not met before and gives the mixer whatever samples are ready.
 * The thread running Serve owns the device and decodes the queue, and SDL's audio thread calls
 * Feed to fetch mixed sound. All three share State under its one mutex. As a voice starts only
 * once its samples are there, Follow has to be called again after decoding.
 */
#include "platform/speakers.h"

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "platform/sdl.h"
#include "platform/voice_mixer.h"

namespace platform {
namespace {

constexpr int kBufferSamples = 1024;

Subsystem StartAudio() {
  // On a machine without a card, ALSA fills the console with its search for one.
  if (std::error_code error; !std::filesystem::exists("/dev/snd", error)) {
    // At default priority, a driver named in the environment still wins.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio", SDL_HINT_DEFAULT);
  }
  return {SDL_INIT_AUDIO, "reach the sound system"};
}

class Device {
 public:
  using Feed = void (*)(void* context, Uint8* bytes, int size);

  Device(Feed feed, void* context) {
    // Passing 0 allows no deviation from this format, so SDL converts for the card, and both Feed
    // and Decode can treat their bytes as mono 16-bit samples. A buffer of 1024 samples lasts
    // about 23 ms.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
      ThrowSdlError("open the sound device");
    }
    Mix_HookMusic(feed, context);
  }
  ~Device() {
    Mix_CloseAudio();
    Mix_Quit();
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  /// A damaged clip is silence.
  Samples Decode(const engine::Clip& clip) const {
    SDL_RWops* bytes =
        SDL_RWFromConstMem(clip.encoded.data(), static_cast<int>(clip.encoded.size()));
    // SDL_TRUE has the loader close the stream, on failure too. The stream only points into the
    // clip, which must therefore outlive this call.
    const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(bytes, SDL_TRUE));
    if (!chunk) {
      engine::LogError("the sound {} is damaged: {}", clip.name, SDL_GetError());
      return std::make_shared<std::vector<std::int16_t>>();
    }
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // The length is in bytes: 88200 of them are 44100 samples, or one second. They are copied
    // because the chunk is freed on return.
    return std::make_shared<std::vector<std::int16_t>>(first, first + chunk->alen / sizeof *first);
  }

 private:
  Subsystem audio = StartAudio();
};

}  // namespace

struct Speakers::State {
  static void Feed(void* context, Uint8* bytes, int size) {
    auto& self = *static_cast<State*>(context);
    const std::scoped_lock lock(self.mutex);
    self.mixer.Mix({reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
  }

  void Serve(std::stop_token stop) try {
    // Declared before the lock, so it is destroyed after the lock is let go. Closing the device
    // waits for the audio callback, which may itself be waiting for the mutex. If opening throws,
    // the thread ends but stays joinable, so Follow does not try again.
    const Device device(Feed, this);
    std::unique_lock lock(mutex);
    // After a stop request this still returns true while clips are queued, so the thread ends only
    // once the queue is empty.
    while (asked.wait(lock, stop, [this] { return !toDecode.empty(); })) {
      const engine::ClipRef clip = toDecode.front().lock();
      toDecode.pop_front();
      if (!clip) continue;
      // Decoding runs unlocked, so neither a frame nor the audio callback waits for it. The shared
      // pointer keeps the clip alive meanwhile.
      lock.unlock();
      Samples samples = device.Decode(*clip);
      lock.lock();
      decoded[clip] = std::move(samples);
    }
  } catch (const std::exception& error) {
    engine::LogWarning("playing without sound: {}", error.what());
  }

  std::mutex mutex;
  std::condition_variable_any asked;
  std::deque<std::weak_ptr<const engine::Clip>> toDecode;
  // Ordered by owner, so a key keeps its place after its clip has expired. A null value means that
  // the clip is queued but not decoded.
  std::map<std::weak_ptr<const engine::Clip>, Samples, std::owner_less<>> decoded;
  VoiceMixer mixer;
  // Last, so that it is destroyed first: it asks Serve to stop and joins it while the members
  // above still exist.
  std::jthread thread;
};

Speakers::Speakers() : state(std::make_unique<State>()) {}
Speakers::~Speakers() = default;

void Speakers::Follow(std::span<const engine::Voice> voices) {
  if (!state->thread.joinable()) {
    if (voices.empty()) return;
    state->thread = std::jthread([self = state.get()](std::stop_token stop) {
      self->Serve(stop);
      SDL_TLSCleanup();
    });
  }

  const std::scoped_lock lock(state->mutex);
  std::erase_if(state->decoded, [](const auto& entry) { return entry.first.expired(); });
  std::vector<Samples> samples;
  for (const engine::Voice& voice : voices) {
    const auto [entry, isNew] = state->decoded.try_emplace(voice.clip);
    if (isNew) {
      state->toDecode.push_back(voice.clip);
      state->asked.notify_one();
    }
    samples.push_back(entry->second);
  }
  state->mixer.Follow(voices, samples);
}

}  // namespace platform
