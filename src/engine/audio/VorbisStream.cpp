#include "engine/audio/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace Ovlo {

VorbisStream::VorbisStream(AudioClip source)
    : clip(std::move(source)), file(std::make_unique<OggVorbis_File>()) {
    const auto tell = [](void* stream) { return long(static_cast<VorbisStream*>(stream)->cursor); };
    const ov_callbacks callbacks{&ReadBytes, &SeekBytes, nullptr, tell};
    if (!clip || ov_open_callbacks(this, file.get(), nullptr, 0, callbacks) != 0) {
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
    const std::size_t read =
        self.clip->ogg.copy(static_cast<char*>(into), size * count, self.cursor);
    self.cursor += read;
    return read / size;
}

int VorbisStream::SeekBytes(void* stream, std::int64_t offset, int whence) {
    auto& self = *static_cast<VorbisStream*>(stream);
    const std::int64_t size = std::ssize(self.clip->ogg);
    const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.cursor : size;
    self.cursor = std::clamp<std::int64_t>(base + offset, 0, size);
    return 0;
}

}  // namespace Ovlo
