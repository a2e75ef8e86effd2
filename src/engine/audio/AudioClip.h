#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ByteStream.h"

namespace Ovlo {

/// A tune or a sound effect. It stays compressed, and is decoded as it plays. A short one is held
/// whole; a long one is read from its package as it plays, each voice reading on its own.
struct Sound {
    std::string name;
    std::string ogg;
    /// Opens the bytes of a clip that is not held, or gives null where they cannot be reached.
    std::function<std::unique_ptr<ByteStream>()> open;

    std::unique_ptr<ByteStream> Open() const {
        return open ? open() : std::make_unique<HeldBytes>(ogg);
    }
};

using AudioClip = std::shared_ptr<const Sound>;

}  // namespace Ovlo
