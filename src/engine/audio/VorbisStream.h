#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

struct OggVorbis_File;

namespace Ovlo {

/// Decodes a clip piece by piece. A damaged clip is an empty one.
class VorbisStream {
public:
    explicit VorbisStream(AudioClip clip);
    VorbisStream(const VorbisStream&) = delete;
    ~VorbisStream();

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    double Seconds() const;
    void Seek(int sample);

    /// Up to that many samples for each channel, interleaved: fewer only at the end of a stream
    /// that does not loop.
    std::vector<std::int16_t> Read(int count, bool loops);

private:
    static std::size_t ReadBytes(void* into, std::size_t size, std::size_t count, void* stream);
    static int SeekBytes(void* stream, std::int64_t offset, int whence);

    // The bytes may be read from the clip's package, which the clip keeps; so they go after it.
    AudioClip clip;
    std::unique_ptr<ByteStream> bytes;
    std::unique_ptr<OggVorbis_File> file;
    int channels = 1;
    int sampleRate = 44100;
};

}  // namespace Ovlo
