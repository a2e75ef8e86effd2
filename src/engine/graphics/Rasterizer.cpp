/*
 * Draws a frame's triangles into a bitmap on the processor. Rasterize walks the batches in order
 * and hands each index triple to FillTriangle, which tests pixel centres against three Edge
 * objects, weights the corners' colours and texture coordinates by the results, and blends over
 * what is already there. Batch order thus decides what lies in front. Positions have y upwards
 * while bitmap rows run downwards, so the row is flipped where the target is addressed.
 */
#include "engine/graphics/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Texture.h"

namespace Ovlo {

namespace {

using Vertex = DrawList::Vertex;

Color ToColor(Bitmap::Pixel pixel) {
    return Color{float(pixel.r), float(pixel.g), float(pixel.b), float(pixel.a)} * (1.f / 255);
}

Color Sample(const Bitmap& source, Vec2 uv) {
    // Texel centres lie at half steps, hence the 0.5: with a width of 4, a u of 0.5 gives x = 1.5,
    // an even mix of texels 1 and 2. Clamping repeats the border texel instead of reading outside.
    const float x = Clamp(uv.x * float(source.width) - 0.5f, 0, float(source.width - 1));
    const float y = Clamp(uv.y * float(source.height) - 0.5f, 0, float(source.height - 1));
    const int left = int(x);
    const int top = int(y);
    const int right = std::min(left + 1, source.width - 1);
    const int bottom = std::min(top + 1, source.height - 1);
    const auto row = [&](int at) {
        return Lerp(ToColor(source.At(left, at)), ToColor(source.At(right, at)), x - float(left));
    };
    return Lerp(row(top), row(bottom), y - float(top));
}

/// Positions are snapped to a fine grid, so that the tests below are exact and two triangles never
/// share or miss a pixel on their common edge.
constexpr double GRID = 256;

struct Edge {
    Edge(Vec2 from, Vec2 to)
        : x(std::round(from.x * GRID)),
          y(std::round(from.y * GRID)),
          dx(std::round(to.x * GRID) - x),
          dy(std::round(to.y * GRID) - y) {}

    double Side(Vec2 p) const { return dx * (p.y * GRID - y) - dy * (p.x * GRID - x); }
    bool Owns(double side) const {
        // A centre exactly on an edge counts only if the edge runs downwards, or level to the
        // left. Triangles wound alike follow their common edge in opposite directions, so just one
        // of them takes it.
        return side > 0 || (side == 0 && (dy < 0 || (dy == 0 && dx < 0)));
    }

    double x, y, dx, dy;
};

void FillTriangle(Bitmap& target, const Bitmap* source, const Rect& clip, Vertex a, Vertex b,
                  Vertex c) {
    // Winds the corners counterclockwise, so that inside is positive for all three edges.
    if (Edge(a.position, b.position).Side(c.position) < 0) {
        std::swap(b, c);
    }
    const Edge facingA(b.position, c.position);
    const Edge facingB(c.position, a.position);
    const Edge facingC(a.position, b.position);
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y});
    // The margin of one pixel allows for snapping and truncation; the clip keeps the indices
    // inside the bitmap.
    const Rect area = Rect{{left - 1, bottom - 1}, {right + 1, top + 1}}.Intersection(clip);
    if (area.IsEmpty()) {
        return;
    }
    const Color colors[] = {ToColor(a.color), ToColor(b.color), ToColor(c.color)};
    for (int y = int(area.min.y); y < int(area.max.y); ++y) {
        for (int x = int(area.min.x); x < int(area.max.x); ++x) {
            const Vec2 center(float(x) + 0.5f, float(y) + 0.5f);
            const double sides[] = {facingA.Side(center), facingB.Side(center),
                                    facingC.Side(center)};
            if (!facingA.Owns(sides[0]) || !facingB.Owns(sides[1]) || !facingC.Owns(sides[2])) {
                continue;
            }
            // Each side value is proportional to the area opposite its corner, so the shares add
            // up to 1. The sum is not zero here, since a triangle without area owns no centre.
            const Vec3 w =
                Vec3(sides[0], sides[1], sides[2]) / float(sides[0] + sides[1] + sides[2]);
            Color color = colors[0] * w.x + colors[1] * w.y + colors[2] * w.z;
            if (source) {
                color = color * Sample(*source, a.uv * w.x + b.uv * w.y + c.uv * w.z);
            }
            Bitmap::Pixel& pixel = target.At(x, target.height - 1 - y);
            pixel = DrawList::ToPixel(Lerp(ToColor(pixel), color, color.a).WithAlpha(1));
        }
    }
}

}  // namespace

Bitmap Rasterize(const DrawList& list) {
    Bitmap target(int(list.ScreenSize().x), int(list.ScreenSize().y), {0, 0, 0, 255});
    const Rect screen{{0, 0}, list.ScreenSize()};
    const auto vertex = [&](int index) { return list.Vertices()[list.Indices()[index]]; };
    for (const DrawList::Batch& batch : list.Batches()) {
        const Bitmap* source = batch.texture ? &batch.texture->Pixels() : nullptr;
        const Rect clip = batch.clip.Intersection(screen);
        // Indices left over after the last whole triple are ignored: 7 of them draw two triangles.
        for (int i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            FillTriangle(target, source, clip, vertex(i), vertex(i + 1), vertex(i + 2));
        }
    }
    return target;
}

}  // namespace Ovlo
