#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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
    /// What the pages that it keeps of packaged pictures may take between them: over twice what one
    /// screen of the game's own shows (41 MB on the field at 1080 x 2400), so that only a host's
    /// oversized pages are ever drawn smaller for it, and they cost no more than about 100 MiB.
    static constexpr std::size_t PAGE_BUDGET = std::size_t(96) << 20;

    /// With `fitsDesktop` the window shrinks, keeping its shape, until the desktop has room for it.
    /// Throws when there is no display.
    SdlDisplay(const std::string& title, Vec2 wantedSize, bool fitsDesktop,
               std::size_t pageBudget = PAGE_BUDGET);
    ~SdlDisplay() override;

    /// Bytes that the pages of packaged pictures take now.
    std::size_t PageBytes() const;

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
        /// The largest shrink that it does for; nothing until it is read. A page that the budget
        /// kept smaller, or left out, is read again only when something shows it larger.
        std::optional<Bitmap::Shrink> enough;
        std::size_t bytes = 0;
        /// The last frame whose list holds it.
        std::uint64_t shownIn = 0;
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
    void Read(Upload& upload, Texture& texture, Bitmap::Shrink wanted);
    /// What is left of the budget once pages that this frame does not show have made room for
    /// `bytes`, those shown longest ago first.
    std::size_t RoomFor(std::size_t bytes);
    void Create(Upload& upload, Bitmap::Size size);
    /// False, with nothing uploaded, if the picture cannot be read that way.
    bool FillInBands(Upload& upload, std::string_view png, Bitmap::Shrink wanted);
    void Paint(Upload& upload, Texture& texture);
    void Fill(const Upload& upload, const Bitmap& bitmap, int left, int top);

    Video video;
    Vec2 size;
    std::size_t pageBudget;
    std::unique_ptr<SDL_Window, Destroy> window;
    std::unique_ptr<SDL_Renderer, Destroy> renderer;
    std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> uploads;
    std::uint64_t frame = 0;
    std::vector<DrawList::Vertex> flipped;
};

}  // namespace Ovlo
