/*
 * Plays ABC notes through abc2midi and fluidsynth, evens out the loudness and encodes the result
 * with sox. The steps hand their files on by fixed names within one workshop, so each depends on
 * the one before. A tune marked as a loop is cut to whole bars, counted from the MIDI file; any
 * other sound is an effect, which loses its silent tail.
 */
#include "pack/Music.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "engine/text/Strings.h"

namespace Ovlo::Pack {

namespace {

// The synthesizer, the loop length and the encoder all go by this rate; if one differed, pitch or
// length would be off.
constexpr int RATE = 44100;
constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// Raise it when the rendering changes, to leave the cached results behind.
constexpr int RENDERING = 1;
constexpr float TUNE_LOUDNESS = 0.11f;
constexpr float EFFECT_LOUDNESS = 0.16f;
constexpr float HIGHEST_PEAK = 0.7f;
constexpr float INAUDIBLE = 0.002f;

/// Just enough of a MIDI file to tell where its last bar ends.
class MidiLength {
public:
    explicit MidiLength(std::string bytes) : bytes(std::move(bytes)) {
        // The header chunk has 14 bytes, of which the last two give the ticks of a quarter note.
        // After it come the tracks, each with a 4-byte tag and a 4-byte length.
        at = 12;
        ticksPerQuarter = Fixed(2);
        while (at + 8 < this->bytes.size()) {
            at += 4;
            const std::size_t length = Fixed(4);
            ReadTrack(at + length);
        }
    }

    double Seconds() const {
        // Rounds up to whole bars, but forgives an overrun of a hundredth: at 480 ticks and 4/4, a
        // note that ends at 7690 makes 4.005 bars and counts as 4, which is 8 seconds at the
        // default tempo. The tempo and metre are the last ones read, so they must hold for the
        // whole tune.
        const double bars =
            std::ceil(double(lastNoteEnd) / ticksPerQuarter / quartersPerBar - 0.01);
        return bars * quartersPerBar * microsecondsPerQuarter / 1e6;
    }

private:
    unsigned Fixed(int count) {
        unsigned number = 0;
        while (count-- > 0) {
            number = number << 8 | static_cast<unsigned char>(bytes.at(at++));
        }
        return number;
    }

    // Seven bits a byte, highest first, going on while the top bit is set: 0x83 0x60 is 3 * 128 +
    // 96 = 480.
    unsigned Variable() {
        unsigned number = 0;
        for (unsigned byte = 0x80; byte & 0x80; number = number << 7 | (byte & 0x7F)) {
            byte = Fixed(1);
        }
        return number;
    }

    void ReadTrack(std::size_t end) {
        for (unsigned tick = 0; at < end;) {
            tick += Variable();
            const unsigned status = Fixed(1);
            if (status == 0xFF) {
                ReadMeta();
                continue;
            }
            // Program changes and channel pressure have one data byte, other channel messages two.
            // Every event has to bring its own status byte.
            at += status >> 4 == 0xC || status >> 4 == 0xD ? 1 : 2;
            if (status >> 4 == 0x8) {
                lastNoteEnd = std::max(lastNoteEnd, tick);
            }
        }
    }

    void ReadMeta() {
        const unsigned kind = Fixed(1);
        const std::size_t length = Variable();
        const std::size_t end = at + length;
        if (kind == 0x51) {
            microsecondsPerQuarter = Fixed(3);
        } else if (kind == 0x58) {
            const unsigned beats = Fixed(1);
            // The file holds the lower number as a power of two: 6/8 comes as 6 and 3, which gives
            // 4 * 6 / 8 = 3 quarters.
            quartersPerBar = 4.0 * beats / (1 << Fixed(1));
        }
        at = end;
    }

    std::string bytes;
    std::size_t at = 0;
    unsigned ticksPerQuarter = 480;
    unsigned microsecondsPerQuarter = 500'000;
    double quartersPerBar = 4;
    unsigned lastNoteEnd = 0;
};

void WriteMidi(const Workshop& workshop, const std::string& file, const std::string& abc) {
    workshop.Write("in.abc", abc);
    // It complains as "Error in line-char 12-3 : ...", and still succeeds.
    for (const std::string& line :
         Split(workshop.Run({"abc2midi", "in.abc", "-o", "in.mid"}), '\n')) {
        if (line.starts_with("Error") || line.starts_with("Warning")) {
            const std::size_t digits = std::min(line.find_first_of("0123456789"), line.size());
            throw Error({file, std::atoi(line.c_str() + digits)}, line);
        }
    }
}

std::vector<float> Synthesize(const Workshop& workshop) {
    workshop.Run({"fluidsynth", "-niq", "-r", std::to_string(RATE), "-T", "raw", "-O", "float",
                  "-F", "stereo.raw", SOUND_FONT, "in.mid"});
    const std::string raw = workshop.Read("stereo.raw");
    std::vector<float> mono(raw.size() / (2 * sizeof(float)));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float pair[2];
        std::memcpy(pair, &raw[i * sizeof pair], sizeof pair);
        mono[i] = pair[0] + pair[1];
    }
    return mono;
}

/// What rings on after the last bar is heard over the first, as it would be in a repeat.
void FoldIntoLoop(std::vector<float>& samples, double seconds) {
    const std::size_t length = std::max<std::size_t>(1, std::lround(seconds * RATE));
    // The remainder lets a long tail go round more than once: with a length of 100, sample 250
    // lands on 50. This is why the length must not be 0.
    for (std::size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

/// Scales the samples so that their loudest stretch has that mean level, but never clips.
void Level(std::vector<float>& samples, std::size_t stretch, float loudness) {
    double loudest = 1e-9;
    for (std::size_t at = 0; at < samples.size(); at += stretch) {
        const auto first = samples.begin() + std::ptrdiff_t(at);
        const auto end = first + std::ptrdiff_t(std::min(stretch, samples.size() - at));
        // A short last stretch is still divided by the full length, so a brief tail does not pass
        // for the loudest.
        loudest =
            std::max(loudest, std::sqrt(std::inner_product(first, end, first, 0.0) / stretch));
    }
    float peak = 1e-9f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    const float gain = std::min(float(loudness / loudest), HIGHEST_PEAK / peak);
    for (float& sample : samples) {
        sample *= gain;
    }
}

}  // namespace

std::string RenderAbc(const std::string& file, const std::string& abc, const Cache& cache) {
    return cache.FindOrMake(Format("sound {0} {1}", RENDERING, abc), [&] {
        const Workshop workshop({file});
        WriteMidi(workshop, file, abc);
        std::vector<float> samples = Synthesize(workshop);
        // The mark has to begin a line, and not the first one.
        if (abc.find("\n% loop") != abc.npos) {
            FoldIntoLoop(samples, MidiLength(workshop.Read("in.mid")).Seconds());
            Level(samples, samples.size(), TUNE_LOUDNESS);
        } else {
            Level(samples, RATE / 10, EFFECT_LOUDNESS);
            // Trimmed after levelling, since the threshold applies to the final loudness; one
            // sample is always left.
            while (samples.size() > 1 && std::abs(samples.back()) < INAUDIBLE) {
                samples.pop_back();
            }
        }
        workshop.Write("mono.f32", {reinterpret_cast<const char*>(samples.data()),
                                    samples.size() * sizeof(float)});
        // The raw file has no header, so the rate and channel count are told here; -R keeps the
        // output the same from run to run.
        workshop.Run(
            {"sox", "-R", "-r", std::to_string(RATE), "-c", "1", "mono.f32", "-C", "4", "out.ogg"});
        return workshop.Read("out.ogg");
    });
}

}  // namespace Ovlo::Pack
