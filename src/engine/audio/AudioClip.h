#pragma once

#include <memory>
#include <string>

namespace Ovlo {

/// A tune or a sound effect. It stays compressed, and is decoded as it plays.
struct Sound {
    std::string name;
    std::string ogg;
};

using AudioClip = std::shared_ptr<const Sound>;

}  // namespace Ovlo
