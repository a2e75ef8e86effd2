/*
 * Cuts SVG files into single pictures and draws them as PNG. Each picture carries its own SVG
 * text, and the hash of that text names its drawing in the cache, so the two must change together.
 * Pictures are read first, then those that mention art of other files get it copied in, and only
 * after that is the hash final.
 */
#include "pack/Drawings.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <utility>

#include "engine/crypto/Hash.h"
#include "engine/text/Strings.h"

namespace Ovlo::Pack {

namespace {

// Pixels for each unit of the viewBox, when neither the picture nor its sheet says otherwise.
constexpr float DEFAULT_DENSITY = 1.5f;
constexpr std::string_view BORROWING = "href=\"art/";

// Reads up to the first thing that is no number, and gives an empty list for a missing attribute.
// Numbers are parted by blanks: a comma ends the list.
std::vector<float> Numbers(const char* text) {
    std::vector<float> numbers;
    std::istringstream stream(text);
    for (float number; stream >> number;) {
        numbers.push_back(number);
    }
    return numbers;
}

int LineAt(const std::string& text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + int(std::count(text.begin(), end, '\n'));
}

std::string ToText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

/// Collects the ids that an element and its descendants refer to.
void FindReferences(pugi::xml_node element, std::set<std::string>& ids) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // In "url(#fade)" the name starts at 5 and the bracket is at 9, which leaves the 4 letters
        // of fade.
        if (value.starts_with("url(#")) {
            ids.emplace(value.substr(5, value.find(')') - 5));
        } else if (value.starts_with('#') && std::string_view(attribute.name()).ends_with("href")) {
            ids.emplace(value.substr(1));
        }
    }
    for (const pugi::xml_node child : element.children()) {
        FindReferences(child, ids);
    }
}

/// A symbol as a file of its own, with just what it uses of the sheet, so that a change to one
/// symbol redraws no other.
std::string Extract(pugi::xml_node sheet, pugi::xml_node symbol, const Origin& origin) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    // The symbol comes first, so its attributes win over those of the sheet. A width or height is
    // dropped, since the viewBox gives the size.
    for (const pugi::xml_node source : {symbol, sheet}) {
        for (const pugi::xml_attribute attribute : source.attributes()) {
            const std::string_view name = attribute.name();
            if (!root.attribute(attribute.name()) && name != "width" && name != "height") {
                root.append_copy(attribute);
            }
        }
    }
    pugi::xml_node defs = root.append_child("defs");
    for (const pugi::xml_node child : symbol.children()) {
        root.append_copy(child);
    }
    // What is copied in may refer to more, as one gradient does to another, so this repeats until
    // a round adds nothing. An id already there is not copied again, which also ends circles of
    // references.
    for (bool hasGrown = true; std::exchange(hasGrown, false);) {
        std::set<std::string> ids;
        FindReferences(root, ids);
        for (const std::string& id : ids) {
            const auto hasId = [&](pugi::xml_node node) {
                return id == node.attribute("id").value();
            };
            if (!sheet.find_node(hasId)) {
                throw Error(origin, "nothing has the id " + id);
            }
            if (!root.find_node(hasId)) {
                hasGrown = defs.append_copy(sheet.find_node(hasId));
            }
        }
    }
    return ToText(document);
}

/// Turns a `use` element into a group around the picture, with the picture's pivot at its origin.
void Inline(pugi::xml_node use, const Drawing& picture) {
    // Another sheet may have the same ids.
    const std::string prefix = ReplaceAll(picture.name, "/", "-") + "-";
    std::string svg = picture.svg;
    // The ids and the mentions of them change alike: from art/coin, `fade` becomes art-coin-fade.
    // The blank before `id` spares attributes such as data-id.
    for (const std::string mention : {" id=\"", "href=\"#", "url(#"}) {
        svg = ReplaceAll(svg, mention, mention + prefix);
    }
    pugi::xml_document document;
    document.load_string(svg.c_str());
    use.set_name("g");
    use.remove_attribute("href");
    pugi::xml_node copy = use.append_copy(document.child("svg"));
    // The pivot counts from the bottom left, SVG from the top left. A 40 by 20 picture with its
    // pivot at the bottom centre, (0.5, 0), gets x -20 and y -20, so it stands on the origin.
    for (const auto& [name, value] : {std::pair{"x", -picture.pivot.x * picture.size.x},
                                      {"y", (picture.pivot.y - 1) * picture.size.y},
                                      {"width", picture.size.x},
                                      {"height", picture.size.y}}) {
        copy.remove_attribute(name);
        copy.append_attribute(name) = value;
    }
}

Drawing Describe(std::string name, Origin origin, pugi::xml_node element, std::string svg) {
    const std::vector<float> box = Numbers(element.attribute("viewBox").value());
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
        throw Error(origin, "a picture needs a viewBox");
    }
    const float inherited = element.parent().attribute("data-density").as_float(DEFAULT_DENSITY);
    Drawing drawing;
    drawing.name = std::move(name);
    drawing.origin = std::move(origin);
    drawing.size = {box[2], box[3]};
    if (box[0] != 0 || box[1] != 0) {
        // The point 0,0 of the drawing is the pivot, unless it is the corner of the box, which
        // leaves the centre. For "-10 -30 40 40" this gives 10/40 = 0.25 across and 1 - 30/40 =
        // 0.25 up.
        drawing.pivot = {-box[0] / box[2], 1 + box[1] / box[3]};
    }
    drawing.slice = Numbers(element.attribute("data-slice").value());
    drawing.density = element.attribute("data-density").as_float(inherited);
    drawing.hash = Sha256Hex(svg);
    drawing.svg = std::move(svg);
    return drawing;
}

}  // namespace

std::vector<Drawing> Drawing::Read(const std::string& name, const std::string& text) {
    const std::string file = name + ".svg";
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        throw Error({file, LineAt(text, result.offset)}, result.description());
    }
    const pugi::xml_node root = document.child("svg");
    std::vector<Drawing> drawings;
    for (const pugi::xml_node symbol : root.children("symbol")) {
        const Origin origin{file, LineAt(text, symbol.offset_debug())};
        drawings.push_back(Describe(name + "/" + symbol.attribute("id").value(), origin, symbol,
                                    Extract(root, symbol, origin)));
    }
    // Without symbols the whole file is one picture, under the file's own name and with its text
    // unchanged.
    if (drawings.empty()) {
        drawings.push_back(Describe(name, {file}, root, text));
    }
    return drawings;
}

void Drawing::Borrow(const std::map<std::string, Drawing>& all) {
    if (svg.find(BORROWING) == svg.npos) {
        return;
    }
    pugi::xml_document document;
    document.load_string(svg.c_str());
    for (const pugi::xpath_node use : document.select_nodes("//use[starts-with(@href, 'art/')]")) {
        const std::string wanted = use.node().attribute("href").value();
        const auto picture = all.find(wanted);
        // A picture whose own borrowing is done no longer shows it, so this check needs `all` to
        // hold the pictures as they were read.
        if (picture == all.end() || picture->second.svg.find(BORROWING) != svg.npos) {
            throw Error(origin, "there is no picture " + wanted + " to borrow");
        }
        Inline(use.node(), picture->second);
    }
    svg = ToText(document);
    hash = Sha256Hex(svg);
}

int Drawing::PixelWidth() const {
    // Rounds up, so that a part of a pixel gets a whole one: 33 units at 1.5 give 50 pixels.
    return int(std::ceil(size.x * density));
}

int Drawing::PixelHeight() const {
    return int(std::ceil(size.y * density));
}

std::string Drawing::ToPng(const Cache& cache) const {
    // The key needs no pixel size, because the viewBox and any data-density are part of the hashed
    // text.
    return cache.FindOrMake("picture " + hash, [&] {
        const Workshop workshop(origin);
        workshop.Write("in.svg", svg);
        workshop.Run({"rsvg-convert", "-w", std::to_string(PixelWidth()), "-h",
                      std::to_string(PixelHeight()), "-o", "out.png", "in.svg"});
        return workshop.Read("out.png");
    });
}

}  // namespace Ovlo::Pack
