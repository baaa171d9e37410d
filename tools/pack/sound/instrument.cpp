/*
 * Renders notes to samples with FluidSynth, without an audio device. PlayInstrument turns each
 * note into a strike and a release, sorts them by time, and alternates between rendering up to an
 * event and sending it. The length of the output so far serves as the clock, so events must be
 * sent in order. Each call has a synthesizer of its own; only the one-time preparation of the
 * library is shared.
 */
#include "pack/sound/instrument.h"

#include <fluidsynth.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>

namespace pack {
namespace {

constexpr const char* kSoundFont = LATCHKEY_SOUND_FONT;
// Seconds rendered after the last event, so that notes can fade.
constexpr double kRingOut = 2.5;
constexpr int kDrums = 128;
constexpr int kDrumBank = 128;

// The order matters: a name's index is its instrument number, so `piano` is 0, `violin` is 40 and
// `drums`, after 128 others, is kDrums. A name added or moved in between would shift all that
// follow.
constexpr const char* kNames = R"(
  piano bright-piano electric-grand honky-tonk electric-piano fm-piano harpsichord clavinet
  celesta glockenspiel music-box vibraphone marimba xylophone tubular-bells dulcimer
  drawbar-organ percussive-organ rock-organ church-organ reed-organ accordion harmonica bandoneon
  nylon-guitar steel-guitar jazz-guitar clean-guitar muted-guitar overdrive-guitar
  distortion-guitar guitar-harmonics
  acoustic-bass finger-bass pick-bass fretless-bass slap-bass pop-bass synth-bass synth-bass-2
  violin viola cello contrabass tremolo-strings pizzicato harp timpani
  strings slow-strings synth-strings synth-strings-2 choir oohs synth-voice orchestra-hit
  trumpet trombone tuba muted-trumpet french-horn brass synth-brass synth-brass-2
  soprano-sax alto-sax tenor-sax baritone-sax oboe english-horn bassoon clarinet
  piccolo flute recorder pan-flute bottle shakuhachi whistle ocarina
  square-lead saw-lead calliope chiff charang voice-lead fifths-lead bass-lead
  new-age-pad warm-pad polysynth choir-pad bowed-glass metal-pad halo-pad sweep-pad
  ice-rain soundtrack crystal atmosphere brightness goblins echoes sci-fi
  sitar banjo shamisen koto kalimba bagpipe fiddle shanai
  tinkle-bell agogo steel-drums woodblock taiko melodic-tom synth-drum reverse-cymbal
  fret-noise breath seashore bird telephone helicopter applause gunshot
  drums)";

using FluidSettings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using FluidSynth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

// Events sort by their members in this order. At the same sample a release, with velocity 0,
// therefore comes before a strike.
struct KeyEvent {
  size_t sample;
  int velocity;  ///< 0 lets go.
  int key;

  auto operator<=>(const KeyEvent&) const = default;
};

/// FluidSynth fills its process-wide tables on first use, which two threads must not do at once.
void PrepareFluidSynth() {
  static std::once_flag prepared;
  std::call_once(prepared, [] {
    const char* noAudioDrivers[] = {nullptr};
    // The empty list of drivers is registered before any settings are made, so FluidSynth doesn't
    // look for audio devices.
    fluid_audio_driver_register(noAudioDrivers);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    const FluidSettings settings(new_fluid_settings(), delete_fluid_settings);
    // Creating a synthesizer is what fills the tables; this one is thrown away at once.
    const FluidSynth first(new_fluid_synth(settings.get()), delete_fluid_synth);
  });
}

class Synthesizer {
 public:
  explicit Synthesizer(int instrument) {
    PrepareFluidSynth();
    // The synthesizer reads its settings when it is created, so they are all in place first.
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    // Loads just the samples of the selected instrument, not those of the whole sound font.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(settings.get(), off, 0);
    }
    synth.reset(new_fluid_synth(settings.get()));
    const int font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
    if (font == FLUID_FAILED) {
      throw std::runtime_error(std::string(kSoundFont) + " cannot be read; run scripts/setup");
    }
    // Drums are program 0 of their own bank. Other numbers are programs of bank 0, so 40 selects
    // program 40.
    fluid_synth_program_select(synth.get(), 0, font, instrument == kDrums ? kDrumBank : 0,
                               instrument == kDrums ? 0 : instrument);
  }

  void Press(const KeyEvent& event) {
    // FluidSynth treats a strike with velocity 0 as a release, so one call serves both.
    fluid_synth_noteon(synth.get(), 0, event.key, event.velocity);
  }

  // `end` counts from the start of `out`: with 100 samples there and an end of 250, it renders
  // 150. Events at the same sample render nothing in between.
  void PlayUntil(size_t end, Samples& out) {
    if (end <= out.size()) return;
    Samples left(end - out.size()), right(left.size());
    fluid_synth_write_float(synth.get(), static_cast<int>(left.size()), left.data(), 0, 1,
                            right.data(), 0, 1);
    // Both channels end up in `left`, the only one that is kept.
    MixInto(left, right);
    out.insert(out.end(), left.begin(), left.end());
  }

 private:
  // Declared before `synth` and so destroyed after it, because a synthesizer needs its settings
  // until it is gone.
  FluidSettings settings{nullptr, delete_fluid_settings};
  FluidSynth synth{nullptr, delete_fluid_synth};
};

}  // namespace

const std::vector<std::string>& InstrumentNames() {
  // Built once, on first use; splitting at whitespace makes the line breaks in kNames meaningless.
  static const std::vector<std::string> names = [] {
    std::istringstream words(kNames);
    return std::vector<std::string>(std::istream_iterator<std::string>(words), {});
  }();
  return names;
}

Samples PlayInstrument(int instrument, const std::vector<Note>& notes, double secondsPerBeat) {
  std::vector<KeyEvent> events;
  for (const Note& note : notes) {
    const size_t start = SampleCount(note.start * secondsPerBeat);
    const size_t end = SampleCount((note.start + note.beats) * secondsPerBeat);
    // Letting go a moment early keeps rounding from silencing the same key's next strike.
    events.push_back({start, note.velocity, note.key});
    // An end at sample 5000 lets go at 4998. The lower bound keeps the release after the strike,
    // even for a note without length: start and end at 1000 give 1001.
    events.push_back({std::max(end, start + 3) - 2, 0, note.key});
  }
  std::ranges::sort(events);

  Synthesizer synthesizer(instrument);
  Samples samples;
  for (const KeyEvent& event : events) {
    synthesizer.PlayUntil(event.sample, samples);
    synthesizer.Press(event);
  }
  // The output ends at the last event here, so the ring-out counts from there. Without notes, the
  // result is that much silence.
  synthesizer.PlayUntil(samples.size() + SampleCount(kRingOut), samples);
  EndAt(samples, samples.size());
  return samples;
}

}  // namespace pack
