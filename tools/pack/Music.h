#pragma once

#include "pack/Workshop.h"

namespace Ovlo::Pack {

/// Plays an ABC source into Ogg Vorbis, at the same loudness as all others of its kind.
std::string RenderAbc(const std::string& file, const std::string& abc, const Cache& cache);

}  // namespace Ovlo::Pack
