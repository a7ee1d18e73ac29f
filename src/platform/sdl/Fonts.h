#pragma once
// Fonts of the window: faces found through fontconfig (or given on the command line), and
// an ImGui atlas holding exactly the characters the game shows, rebuilt when new ones appear.
#include <imgui.h>
#include <stb_truetype.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm::sdl {

// One face of a TrueType font file, checked to be buildable by ImGui's rasteriser.
struct FontFace {
    std::string path;
    int index = 0;
    std::vector<unsigned char> data;
    int offset = 0;   // byte offset of the face inside a collection
    stbtt_fontinfo info{};

    bool Has(uint32_t codepoint) const { return stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint)) != 0; }
};

// Loads face `index` of `path`; empty with the reason in `why` when it cannot be used
// (unreadable, CFF or variable outlines, no glyph for `probe` or, for a text face, for
// Latin letters, or ImGui cannot build it).
std::unique_ptr<FontFace> LoadFace(const std::string& path, int index, uint32_t probe, std::string* why,
                                   bool text = true);

// Asks fontconfig for a TrueType face matching `pattern` that has `codepoint`.
std::unique_ptr<FontFace> FindFace(const char* pattern, uint32_t codepoint, std::string* why, bool text = true);

class FontSet {
public:
    // The primary face: the given file, or fontconfig's choice for Chinese sans-serif text.
    // Icons come from Font Awesome when fontconfig finds it; without it they are not drawn.
    bool Open(const std::string& overridePath, int overrideIndex, std::string* error);

    // Adds the characters of `text`; true when the atlas lacks some of them and a face
    // that has them is available.
    bool AddText(std::string_view text);
    bool AddCodepoint(uint32_t codepoint);

    // Rebuilds `atlas` with the body and heading fonts at the given pixel sizes.
    void Build(ImFontAtlas& atlas, float bodyPixels, float headingPixels);
    ImFont* Body() const { return body_; }
    ImFont* Heading() const { return heading_; }
    const FontFace& Primary() const { return *faces_.front(); }
    size_t FaceCount() const { return faces_.size(); }

private:
    static constexpr int kNoFace = -2;
    static constexpr int kUnassigned = -1;
    static constexpr size_t kMaxFallbackFaces = 4;

    int FaceFor(uint32_t codepoint);
    void AddFaceFonts(ImFontAtlas& atlas, float pixels);

    std::vector<std::unique_ptr<FontFace>> faces_;
    std::vector<int8_t> faceOf_ = std::vector<int8_t>(0x10000, kUnassigned);
    std::vector<std::vector<ImWchar>> codepoints_;   // per face, in the order seen
    std::vector<ImVector<ImWchar>> ranges_;          // per face, kept alive for the atlas
    ImFont* body_ = nullptr;
    ImFont* heading_ = nullptr;
};

} // namespace qm::sdl
