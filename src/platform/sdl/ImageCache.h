#pragma once
// Textures of the screen model's images, uploaded again when an image's revision or size
// changes, and the named pictures drawn as simple icons.
#include "core/ui/Widgets.h"

#include <SDL.h>
#include <imgui.h>

#include <string>
#include <unordered_map>

namespace qm::sdl {

class ImageCache {
public:
    explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The image's texture, or null when its pixels cannot be shown.
    SDL_Texture* Texture(const ui::Image& image);
    void EndFrame();   // frees textures of images not drawn since the previous call

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t revision = 0;
        bool used = false;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const ui::Image*, Entry> entries_;
};

// Draws a named picture ("流逝素材", "暂停素材", or a placeholder for others) in `box`.
void DrawPicture(ImDrawList* drawList, const std::string& picture, ImVec2 min, ImVec2 max, ImU32 colour);

} // namespace qm::sdl
