/*
 * Keeps one SDL texture per model image, keyed by the image's address, and draws named pictures as
 * plain shapes. Texture creates or refreshes an entry and marks it used; EndFrame destroys the
 * entries left unmarked and clears the other marks, so it belongs once at the end of a frame.
 * Changed pixels are noticed only through a new size or revision.
 */
#include "platform/sdl/ImageCache.h"

#include <algorithm>

namespace qm::sdl {

ImageCache::~ImageCache()
{
    for (auto& [image, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* ImageCache::Texture(const ui::Image& image)
{
    const size_t count = static_cast<size_t>(std::max(image.width, 0)) * static_cast<size_t>(std::max(image.height, 0));
    // SDL_UpdateTexture reads height rows of width * 4 bytes, so a vector of another length must
    // not reach it. Returning before the map lookup also keeps refused images from adding entries.
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != count) return nullptr;
    Entry& e = entries_[&image];
    e.used = true;
    if (e.texture && e.width == image.width && e.height == image.height && e.revision == image.revision) return e.texture;
    // A texture's size is fixed when it is created, so a resize needs a new one; a new revision of
    // the same size is uploaded into the old one.
    if (e.texture && (e.width != image.width || e.height != image.height)) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        // RGBA8888 is a 32-bit 0xRRGGBBAA pixel, the model's layout.
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                      image.height);
        // The entry stays with a null texture, so the next call tries to create it again.
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(e.texture, nullptr, image.pixels.data(), image.width * 4);
    e.width = image.width;
    e.height = image.height;
    e.revision = image.revision;
    return e.texture;
}

void ImageCache::EndFrame()
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void DrawPicture(ImDrawList* drawList, const std::string& picture, ImVec2 min, ImVec2 max, ImU32 colour)
{
    const float w = max.x - min.x, h = max.y - min.y;
    if (picture == "流逝素材") {   // running: a play triangle
        drawList->AddTriangleFilled(ImVec2(min.x + w * 0.22f, min.y + h * 0.15f), ImVec2(min.x + w * 0.22f, min.y + h * 0.85f),
                                    ImVec2(min.x + w * 0.85f, min.y + h * 0.5f), colour);
    } else if (picture == "暂停素材") {   // paused: two bars
        drawList->AddRectFilled(ImVec2(min.x + w * 0.2f, min.y + h * 0.15f), ImVec2(min.x + w * 0.42f, min.y + h * 0.85f),
                                colour, w * 0.05f);
        drawList->AddRectFilled(ImVec2(min.x + w * 0.58f, min.y + h * 0.15f), ImVec2(min.x + w * 0.8f, min.y + h * 0.85f),
                                colour, w * 0.05f);
    } else {   // unknown picture: a framed placeholder
        drawList->AddRect(min, max, colour, w * 0.15f, 0, std::max(1.0f, w * 0.08f));
        drawList->AddLine(ImVec2(min.x + w * 0.2f, max.y - h * 0.2f), ImVec2(max.x - w * 0.2f, min.y + h * 0.2f), colour,
                          std::max(1.0f, w * 0.08f));
    }
}

} // namespace qm::sdl
