#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Describe.h"

namespace Ovlo {

/// A web page, laid out as boxes, texts and pictures. It is measured in reference units from its
/// top left corner, with Y pointing down. Scripts and linked style sheets are ignored.
struct HtmlPage {
    struct Piece {
        enum class Kind { Box, Text, Picture };
        OVLO_DESCRIBE_NESTED_ENUM(Kind, Box, Text, Picture)

        Kind kind = Kind::Box;
        Rect rect;
        Color color;
        /// The text, or the picture's address as the page wrote it.
        std::string content = {};
        float fontSize = 0;
    };

    struct Link {
        Rect rect;
        std::string href;
        /// It asks for a new window.
        bool isExternal = false;
    };

    /// The size of a picture, or zero while it is not there.
    using PictureSize = std::function<Vec2(const std::string& source)>;

    /// The advance of a character, in ems.
    using Advance = std::function<float(char32_t)>;

    /// By the game's font, unless `advance` is given. With it, the layout reads nothing else of the
    /// game's, and may run on a thread of its own.
    static HtmlPage LayOut(const std::string& html, Vec2 viewSize, const PictureSize& pictureSize,
                           const Advance& advance = {});

    /// Null where there is none.
    const Link* LinkAt(Vec2 point) const;

    float height = 0;
    /// Back to front.
    std::vector<Piece> pieces;
    std::vector<Link> links;
};

}  // namespace Ovlo
