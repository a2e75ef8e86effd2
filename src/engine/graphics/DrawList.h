#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"

namespace Ovlo {

/// One frame's triangles, in screen pixels from the bottom left, back to front. Neighbours with the
/// same texture and clip share a batch, which is one draw call.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Bitmap::Pixel color;
        Vec2 uv;
    };

    struct Batch {
        /// Null for plain colour.
        Texture* texture;
        Rect clip;
        int firstIndex;
        int indexCount;
        /// Screen pixels for each unit of the picture that it shows largest.
        float zoom = 0;
    };

    void Reset(Vec2 screenSize);
    /// Applies to what is added from now on.
    void SetClip(const Rect& rect) { clip = rect; }
    const Rect& Clip() const { return clip; }

    void AddQuad(Texture* texture, const Affine& toScreen, const Rect& rect, const Rect& uv,
                 Color color);
    /// Stretches the picture over the rectangle, all but the edges of a nine-slice.
    void AddPicture(const Picture& picture, const Affine& toScreen, const Rect& rect, Color color);
    /// The same, with the edges stretched too.
    void AddWholePicture(const Picture& picture, const Affine& toScreen, const Rect& rect,
                         Color color);
    void AddTriangles(Texture* texture, std::span<const Vertex> corners,
                      std::span<const int> order);

    Vec2 ScreenSize() const { return screenSize; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

    static Bitmap::Pixel ToPixel(Color color);

private:
    void NoteZoom(const Picture& picture, const Affine& toScreen, float stretch);

    Vec2 screenSize{0, 0};
    Rect clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace Ovlo
