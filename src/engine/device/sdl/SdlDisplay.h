#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Ovlo {

/// A portrait window on the desktop. Escape is the back key; minimising and restoring it are pause
/// and resume.
class SdlDisplay final : public Display {
public:
    /// With `fitsDesktop` the window shrinks, keeping its shape, until the desktop has room for it.
    /// Throws when there is no display.
    SdlDisplay(const std::string& title, Vec2 wantedSize, bool fitsDesktop);
    ~SdlDisplay() override;

    Vec2 Size() const override { return size; }
    void Poll(Input& input) override;
    void WaitForInput(double seconds) override;
    void Present(const DrawList& list) override;
    bool KeepsTextures() const override { return true; }
    void SetTextInputArea(std::optional<Rect> area) override;

private:
    struct Upload {
        std::shared_ptr<SDL_Texture> texture;
        Bitmap::Shrink shrink;
    };

    /// Shuts SDL down; as the first member it goes after the window and all that was drawn in it.
    struct Video {
        Video() = default;
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    struct Destroy {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
    };

    SDL_Texture* Uploaded(const DrawList::Batch& batch);
    /// The smallest that the batch's picture may be, for its page to look sharp.
    Bitmap::Shrink ShrinkFor(const DrawList::Batch& batch) const;
    void Create(Upload& upload, Bitmap::Size size);
    /// False, with nothing uploaded, if the picture cannot be read that way.
    bool FillInBands(Upload& upload, std::string_view png, Bitmap::Shrink wanted);
    void Paint(Upload& upload, Texture& texture);
    void Fill(const Upload& upload, const Bitmap& bitmap, int left, int top);

    Video video;
    Vec2 size;
    std::unique_ptr<SDL_Window, Destroy> window;
    std::unique_ptr<SDL_Renderer, Destroy> renderer;
    std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> uploads;
    std::vector<DrawList::Vertex> flipped;
};

}  // namespace Ovlo
