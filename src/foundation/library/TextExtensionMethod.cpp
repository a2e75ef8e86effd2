/*
 * Cuts paths apart by their last slash and last dot, on the text alone and without looking at the
 * disk.
 */
#include "foundation/library/TextExtensionMethod.h"

#include <algorithm>
#include <stdexcept>

namespace Ovlo::TextExtensionMethod {

std::string RemoveFilePath(std::string_view path) {
    // Without a slash, `rfind` gives npos, and adding 1 wraps to 0, so the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return std::string(name.empty() ? path : name);
}

std::string RemoveExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == path.npos) {
        throw std::out_of_range(Format("no extension: {0}", path));
    }
    return std::string(path.substr(0, dot));
}

std::string RemoveFileName(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == path.npos || dot == 0 || slash == path.npos) {
        return std::string(path);
    }
    // Keeps at least the root's slash: "/a.txt" gives "/".
    return std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

}  // namespace Ovlo::TextExtensionMethod
