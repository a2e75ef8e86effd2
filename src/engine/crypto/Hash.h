#pragma once

#include <string>
#include <string_view>

namespace Ovlo {

/// In lower-case hexadecimal.
std::string Sha256Hex(std::string_view bytes);

}  // namespace Ovlo
