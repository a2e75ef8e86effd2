/*
 * Decodes Ogg Vorbis into interleaved 16-bit samples with vorbisfile, which reads the clip's bytes
 * through the callbacks here. Where opening fails, `file` stays null and the other methods check
 * it: the length is 0 and reads are empty.
 */
#include "engine/audio/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace Ovlo {

VorbisStream::VorbisStream(AudioClip source)
    : clip(std::move(source)),
      bytes(clip ? clip->Open() : nullptr),
      file(std::make_unique<OggVorbis_File>()) {
    const auto tell = [](void* stream) {
        return long(static_cast<VorbisStream*>(stream)->bytes->Tell());
    };
    // No close callback, since `bytes` belongs to this object. The callbacks receive `this`, so
    // the object must stay at its address while the file is open.
    const ov_callbacks callbacks{&ReadBytes, &SeekBytes, nullptr, tell};
    if (!bytes || ov_open_callbacks(this, file.get(), nullptr, 0, callbacks) != 0) {
        // Keeps the destructor from clearing a file that never opened.
        file.reset();
        return;
    }
    channels = ov_info(file.get(), -1)->channels;
    sampleRate = int(ov_info(file.get(), -1)->rate);
}

VorbisStream::~VorbisStream() {
    if (file) {
        ov_clear(file.get());
    }
}

double VorbisStream::Seconds() const {
    return file ? ov_time_total(file.get(), -1) : 0;
}

void VorbisStream::Seek(int sample) {
    if (file) {
        ov_pcm_seek(file.get(), sample);
    }
}

std::vector<std::int16_t> VorbisStream::Read(int count, bool loops) {
    std::vector<std::int16_t> samples(file ? std::size_t(count) * channels : 0);
    const int wanted = int(samples.size() * sizeof(std::int16_t));
    int filled = 0;
    // One ov_read may give far less than was asked, so it repeats until the buffer is full. The
    // flag ends a loop that yields nothing even right after a rewind, which would otherwise spin
    // forever.
    for (bool hasJustLooped = false; filled < wanted;) {
        const long read =
            ov_read(file.get(), reinterpret_cast<char*>(samples.data()) + filled, wanted - filled,
                    std::endian::native == std::endian::big, sizeof(std::int16_t), true, nullptr);
        if (read > 0) {
            filled += int(read);
            hasJustLooped = false;
        } else if (loops && !std::exchange(hasJustLooped, true)) {
            Seek(0);
        } else {
            break;
        }
    }
    samples.resize(filled / sizeof(std::int16_t));
    return samples;
}

std::size_t VorbisStream::ReadBytes(void* into, std::size_t size, std::size_t count, void* stream) {
    auto& self = *static_cast<VorbisStream*>(stream);
    // Answers like fread, in whole items rather than bytes; a size of 0 must not reach the
    // division.
    return size == 0 ? 0 : self.bytes->Read(static_cast<char*>(into), size * count) / size;
}

int VorbisStream::SeekBytes(void* stream, std::int64_t offset, int whence) {
    ByteStream& bytes = *static_cast<VorbisStream*>(stream)->bytes;
    const auto size = std::int64_t(bytes.Size());
    const std::int64_t base = whence == SEEK_SET   ? 0
                              : whence == SEEK_CUR ? std::int64_t(bytes.Tell())
                                                   : size;
    // Targets outside the stream are held to its ends: in 100 bytes, 10 before the end is 90, and
    // 5 past it is 100.
    return bytes.Seek(std::size_t(std::clamp<std::int64_t>(base + offset, 0, size))) ? 0 : -1;
}

}  // namespace Ovlo
