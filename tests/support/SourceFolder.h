#pragma once

#include <string>

namespace Ovlo {

/// The top of the repository.
std::string SourceFolder();

}  // namespace Ovlo
