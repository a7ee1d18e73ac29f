/*
 * Chooses font faces and builds the ImGui atlas from them, holding only the characters that were
 * asked for. Open loads a primary face and, if one is found, an icon face; AddText then assigns
 * each new character to the first face that has it, searching fontconfig for a fallback when
 * needed. Build turns these lists into glyph ranges and makes a body and a heading font. faces_,
 * codepoints_ and ranges_ share one index, so a face must be added together with its character
 * list. Characters added after a Build appear only after the next one.
 */
#include "platform/sdl/Fonts.h"

#include "platform/sdl/Utf8.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <iterator>

namespace qm::sdl {

namespace {

constexpr uint32_t kProbeLatin = 'A';
constexpr uint32_t kProbeChinese = 0x4E2D;   // 中
constexpr uint32_t kProbeIcon = 0xF04C;      // Font Awesome's pause
// Also keeps the size within an int, which the ImGui calls below take.
constexpr size_t kMaxFontBytes = 64u * 1024 * 1024;

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A failed tellg gives -1 and is refused here along with empty files.
    if (size <= 0 || static_cast<size_t>(size) > kMaxFontBytes) return false;
    in.seekg(0);
    out.resize(static_cast<size_t>(size));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
}

uint32_t BigEndian32(const unsigned char* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
uint16_t BigEndian16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// Whether the face's table directory names `tag`.
bool HasTable(const std::vector<unsigned char>& data, int offset, const char* tag)
{
    // A face starts with a 12-byte header that holds the table count at byte 4, followed by
    // 16-byte records that begin with the tag. With offset 0 the second record is at 28. Both
    // checks keep reads inside the file when it is cut short.
    if (offset < 0 || static_cast<size_t>(offset) + 12 > data.size()) return false;
    const unsigned tables = BigEndian16(&data[offset + 4]);
    const uint32_t wanted = BigEndian32(reinterpret_cast<const unsigned char*>(tag));
    for (unsigned i = 0; i < tables; ++i) {
        const size_t record = static_cast<size_t>(offset) + 12 + 16u * i;
        if (record + 16 > data.size()) return false;
        if (BigEndian32(&data[record]) == wanted) return true;
    }
    return false;
}

// Builds a tiny atlas with the face, as the real atlas will.
bool ImGuiCanBuild(FontFace& face, uint32_t probe, bool text)
{
    ImFontAtlas atlas;
    ImFontConfig config;
    // The bytes belong to the FontFace; otherwise the atlas would free them when it is destroyed.
    config.FontDataOwnedByAtlas = false;
    config.FontNo = face.index;
    config.OversampleH = config.OversampleV = 1;
    const ImWchar latin = static_cast<ImWchar>(text ? kProbeLatin : probe);
    // Pairs of first and last character, ended by 0. For an icon face both pairs name the probe,
    // as such a face need not have Latin letters.
    const ImWchar ranges[] = {latin, latin, static_cast<ImWchar>(probe), static_cast<ImWchar>(probe), 0};
    ImFont* font = atlas.AddFontFromMemoryTTF(face.data.data(), static_cast<int>(face.data.size()), 16.0f, &config, ranges);
    // The lookup without fallback is needed because the ordinary one returns a substitute glyph
    // for a missing character.
    return font && atlas.Build() && font->FindGlyphNoFallback(static_cast<ImWchar>(probe)) != nullptr;
}

std::string PatternText(FcPattern* font, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(font, object, 0, &value) != FcResultMatch || !value) return "";
    return reinterpret_cast<const char*>(value);
}

bool IsIcon(uint32_t codepoint) { return codepoint >= 0xF000 && codepoint <= 0xF8FF; }

} // namespace

// Returns the face only if every check passes, otherwise null with the path and reason in why, if
// given. The table checks run before stb_truetype parses the face.
std::unique_ptr<FontFace> LoadFace(const std::string& path, int index, uint32_t probe, std::string* why, bool text)
{
    auto face = std::make_unique<FontFace>();
    face->path = path;
    face->index = index;
    auto fail = [&](const std::string& reason) {
        if (why) *why = path + ": " + reason;
        return nullptr;
    };
    if (!ReadWholeFile(path, face->data)) return fail("cannot be read");
    face->offset = stbtt_GetFontOffsetForIndex(face->data.data(), index);
    if (face->offset < 0) return fail("has no face " + std::to_string(index));
    if (HasTable(face->data, face->offset, "CFF ") || HasTable(face->data, face->offset, "CFF2"))
        return fail("has CFF outlines");
    if (HasTable(face->data, face->offset, "fvar")) return fail("is a variable font");
    if (!HasTable(face->data, face->offset, "glyf")) return fail("has no TrueType outlines");
    // info keeps a pointer into data, so data must not be resized afterwards. Moving the
    // unique_ptr is fine, because the FontFace itself stays in place.
    if (!stbtt_InitFont(&face->info, face->data.data(), face->offset)) return fail("cannot be parsed");
    if ((text && !face->Has(kProbeLatin)) || !face->Has(probe)) return fail("lacks the characters needed");
    if (!ImGuiCanBuild(*face, probe, text)) return fail("cannot be rasterised");
    return face;
}

std::unique_ptr<FontFace> FindFace(const char* pattern, uint32_t codepoint, std::string* why, bool text)
{
    if (!FcInit()) {
        if (why) *why = "fontconfig cannot start";
        return nullptr;
    }
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcPatternAddString(query, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, codepoint);
    FcPatternAddCharSet(query, FC_CHARSET, wanted);
    FcConfigSubstitute(nullptr, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result;
    // FcFontSort ranks fonts by closeness and does not filter them, so the loop checks format and
    // characters again. FcFalse keeps fonts that add no new characters to the list.
    FcFontSet* fonts = FcFontSort(nullptr, query, FcFalse, nullptr, &result);

    std::unique_ptr<FontFace> found;
    std::string reasons;
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcCharSet* has = nullptr;
        FcBool variable = FcFalse;
        int index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetBool(font, FC_VARIABLE, 0, &variable);
        // The low 16 bits of the index select the face in the file and the high bits a named
        // instance of a variable font, so 0x10002 is skipped and 2 is accepted.
        if (PatternText(font, FC_FONTFORMAT) != "TrueType" || variable || (index >> 16) != 0) continue;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, codepoint))
            continue;
        std::string reason;
        found = LoadFace(PatternText(font, FC_FILE), index & 0xFFFF, codepoint, &reason, text);
        if (!found) reasons += (reasons.empty() ? "" : "; ") + reason;
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcCharSetDestroy(wanted);
    FcPatternDestroy(query);
    // reasons is empty when no candidate reached LoadFace, and the message then names the pattern
    // instead.
    if (!found && why) *why = reasons.empty() ? std::string("no TrueType font for '") + pattern + "'" : reasons;
    return found;
}

bool FontSet::Open(const std::string& overridePath, int overrideIndex, std::string* error)
{
    std::unique_ptr<FontFace> primary;
    std::string why;
    if (!overridePath.empty()) {
        primary = LoadFace(overridePath, overrideIndex, kProbeChinese, &why);
        if (!primary && error) *error = why;
        if (!primary) return false;
    } else {
        primary = FindFace("sans-serif:lang=zh-cn", kProbeChinese, &why);
        if (!primary) {
            if (error) *error = why;
            return false;
        }
    }
    // Reached only with a usable primary face; a failed Open leaves both lists as they were.
    faces_.clear();
    codepoints_.clear();
    faces_.push_back(std::move(primary));
    codepoints_.emplace_back();
    // The icon face is optional. It comes after the primary, so the primary wins for characters
    // that both have.
    if (auto icons = FindFace("FontAwesome", kProbeIcon, nullptr, false)) {
        faces_.push_back(std::move(icons));
        codepoints_.emplace_back();
    }
    for (uint32_t c = 0x20; c < 0x7F; ++c) AddCodepoint(c);
    AddCodepoint(0xFFFD);   // shown for text that cannot be decoded
    return true;
}

// Faces are tried in the order they were added. A fallback found here joins the set and serves
// later characters too.
int FontSet::FaceFor(uint32_t codepoint)
{
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->Has(codepoint)) return static_cast<int>(i);
    if (IsIcon(codepoint) || faces_.size() > kMaxFallbackFaces) return kNoFace;   // an icon is drawn as text instead
    auto fallback = FindFace("sans-serif", codepoint, nullptr);
    if (!fallback) return kNoFace;
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->path == fallback->path && faces_[i]->index == fallback->index) return kNoFace;
    faces_.push_back(std::move(fallback));
    codepoints_.emplace_back();
    return static_cast<int>(faces_.size() - 1);
}

bool FontSet::AddCodepoint(uint32_t codepoint)
{
    // ImGui's characters are 16-bit: code points beyond the BMP are shown as U+FFFD.
    if (codepoint >= faceOf_.size() || codepoint < 0x20 || faceOf_[codepoint] != kUnassigned) return false;
    const int face = FaceFor(codepoint);
    // A negative result is stored as well, so a character without a face is not searched for
    // again, provided kNoFace differs from kUnassigned.
    faceOf_[codepoint] = static_cast<int8_t>(face);
    if (face < 0) return false;
    codepoints_[face].push_back(static_cast<ImWchar>(codepoint));
    return true;
}

bool FontSet::AddText(std::string_view text)
{
    bool added = false;
    ForEachCodepoint(text, [&](uint32_t c) {
        // ASCII is skipped because Open has already added its printable part. A true result means
        // the atlas needs another Build.
        if (c >= 0x80) added |= AddCodepoint(c);
    });
    return added;
}

void FontSet::AddFaceFonts(ImFontAtlas& atlas, float pixels)
{
    ImFont* font = nullptr;
    for (size_t i = 0; i < faces_.size(); ++i) {
        // An empty range list has a null Data, which ImGui would take as its default range.
        if (ranges_[i].empty()) continue;
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;
        config.FontNo = faces_[i]->index;
        config.OversampleH = config.OversampleV = 1;
        config.PixelSnapH = true;
        // The first face with characters creates the font and the later ones merge into it, so one
        // call adds one entry to atlas.Fonts.
        config.MergeMode = font != nullptr;
        ImFont* added = atlas.AddFontFromMemoryTTF(faces_[i]->data.data(), static_cast<int>(faces_[i]->data.size()),
                                                   pixels, &config, ranges_[i].Data);
        if (!font) font = added;
    }
}

void FontSet::Build(ImFontAtlas& atlas, float bodyPixels, float headingPixels)
{
    // Kept as a member because the atlas stores pointers to the ranges and reads them during its
    // own Build.
    ranges_.assign(faces_.size(), {});
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (codepoints_[i].empty()) continue;
        ImFontGlyphRangesBuilder builder;
        for (ImWchar c : codepoints_[i]) builder.AddChar(c);
        builder.BuildRanges(&ranges_[i]);
    }
    atlas.Clear();
    AddFaceFonts(atlas, bodyPixels);
    AddFaceFonts(atlas, headingPixels);
    atlas.Build();
    // Body was added first and merged faces make no entries of their own, so 0 is the body and 1
    // the heading. Clear freed the earlier fonts, so pointers from a previous Build are no longer
    // valid.
    body_ = atlas.Fonts.Size > 0 ? atlas.Fonts[0] : nullptr;
    heading_ = atlas.Fonts.Size > 1 ? atlas.Fonts[1] : body_;
}

} // namespace qm::sdl
