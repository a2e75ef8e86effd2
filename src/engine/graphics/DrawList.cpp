/*
 * Gathers a frame's quads into shared vertex and index arrays, cut into batches by texture and
 * clip. Pictures become one quad or nine, which pass through `AddQuad` to `AddTriangles`;
 * afterwards `NoteZoom` records on the batch how large the picture is shown. `Reset` must start
 * each frame, since it also sets the clip that quads are tested against.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Ovlo {

namespace {

/// Where the three slices of one axis begin and end, in the rectangle and in the page.
struct Slices {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

Slices Slice(float from, float to, float uvFrom, float uvTo, float head, float tail, float size,
             float shrink) {
    // Negative when `uvTo` is below `uvFrom`, which lets the same sums serve an axis that runs the
    // other way. `shrink` narrows the edges on screen but not in the page: at 0.5 an edge of 20
    // covers 10 units and still shows all its 20.
    const float uvPerUnit = (uvTo - uvFrom) / size;
    return {{from, from + head * shrink, to - tail * shrink, to},
            {uvFrom, uvFrom + head * uvPerUnit, uvTo - tail * uvPerUnit, uvTo}};
}

}  // namespace

Bitmap::Pixel DrawList::ToPixel(Color color) {
    const auto byte = [](float v) {
        // Testing `v > 0` first sends negatives and NaN to 0; 0.5 becomes 128.
        return std::uint8_t(v > 0 ? std::min(v, 1.f) * 255 + .5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::Reset(Vec2 size) {
    screenSize = size;
    clip = {{0, 0}, size};
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::AddQuad(Texture* texture, const Affine& toScreen, const Rect& rect, const Rect& uv,
                       Color color) {
    if (color.a <= 0 || rect.IsEmpty() || toScreen.Bounds(rect).Intersection(clip).IsEmpty()) {
        return;
    }
    const Bitmap::Pixel pixel = ToPixel(color);
    // Screen y runs up and the page's v runs down, so the rectangle's lower corners take
    // `uv.max.y`.
    const Vertex corners[] = {
        {toScreen * rect.min, pixel, {uv.min.x, uv.max.y}},
        {toScreen * Vec2(rect.max.x, rect.min.y), pixel, uv.max},
        {toScreen * rect.max, pixel, {uv.max.x, uv.min.y}},
        {toScreen * Vec2(rect.min.x, rect.max.y), pixel, uv.min},
    };
    static constexpr int ORDER[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, ORDER);
}

void DrawList::AddPicture(const Picture& picture, const Affine& toScreen, const Rect& rect,
                          Color color) {
    const Insets& edge = picture.slice;
    const Vec2 edges{edge.left + edge.right, edge.top + edge.bottom};
    if (edges == Vec2(0)) {
        return AddWholePicture(picture, toScreen, rect, color);
    }
    // In a rectangle too small for them the corners shrink, and stay round.
    const Vec2 room = rect.Size() / (edges + 1e-6f);
    // Edges of 20 + 20 in a width of 30 give about 0.75: two edges of 15 and no middle. One factor
    // for both axes keeps the corners' shape.
    const float shrink = std::min({1.f, room.x, room.y});
    const Rect& uv = picture.uv;
    const Slices x = Slice(rect.min.x, rect.max.x, uv.min.x, uv.max.x, edge.left, edge.right,
                           picture.size.x, shrink);
    const Slices y = Slice(rect.min.y, rect.max.y, uv.max.y, uv.min.y, edge.bottom, edge.top,
                           picture.size.y, shrink);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddQuad(picture.texture.get(), toScreen,
                    {{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}},
                    {{x.uv[column], y.uv[row + 1]}, {x.uv[column + 1], y.uv[row]}}, color);
        }
    }
    // The edges are not stretched with the rectangle, so the transform alone sets their scale.
    NoteZoom(picture, toScreen, 1);
}

void DrawList::AddWholePicture(const Picture& picture, const Affine& toScreen, const Rect& rect,
                               Color color) {
    AddQuad(picture.texture.get(), toScreen, rect, picture.uv, color);
    NoteZoom(picture, toScreen, rect.Size().y / picture.size.y);
}

void DrawList::NoteZoom(const Picture& picture, const Affine& toScreen, float stretch) {
    // If the quads were dropped, the last batch may belong to another texture, or there may be
    // none.
    if (!batches.empty() && batches.back().texture == picture.texture.get()) {
        // The root of the area's scale, which rotation does not change: 2 across and 8 up count as
        // 4.
        const float zoom = std::sqrt(std::abs(toScreen.Determinant())) * stretch;
        batches.back().zoom = std::max(batches.back().zoom, zoom);
    }
}

void DrawList::AddTriangles(Texture* texture, std::span<const Vertex> corners,
                            std::span<const int> order) {
    // Only the last batch may grow; joining an earlier one would break the back-to-front order.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, int(indices.size()), 0});
    }
    const int base = int(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const int index : order) {
        // `order` counts from the first of `corners`, so it is moved past the vertices already
        // there.
        indices.push_back(base + index);
    }
    batches.back().indexCount += int(order.size());
}

}  // namespace Ovlo
