/*
 * Keeps window settings and card positions in text files, and works out the window's rectangle
 * from saved values or from the usable screen area. SettingsFile and CardPlacements each read
 * their file once, in the constructor, and answer from memory afterwards. SettingsFile::Set writes
 * at once, while CardPlacements::Set only notes a change that Save writes later. Both rewrite the
 * whole file, so lines skipped on reading disappear at the next write. With an empty path they
 * work in memory only.
 */
#include "platform/sdl/WindowPlacement.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace qm::sdl {

namespace {

// Written beside the old file and renamed over it, so a crash never leaves half a file.
void WriteWhole(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        if (!out) return;
        out << text;
        // A failed write, for instance on a full disk, returns before the rename and leaves the
        // old file as it was.
        if (!out.flush()) return;
    }
    std::rename(temporary.c_str(), path.c_str());
}

std::optional<int> Whole(const SettingsFile& settings, const char* key)
{
    const std::optional<float> v = settings.Number(key);
    // The limit is checked before rounding, so the conversion to int cannot overflow. 12.6 becomes
    // 13; a missing, malformed or larger value counts as not set.
    if (!v || std::abs(*v) > 100000) return std::nullopt;
    return static_cast<int>(std::lround(*v));
}

} // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path))
{
    if (path_.empty()) return;
    std::ifstream in(path_);
    std::string line;
    while (std::getline(in, line)) {
        // Splits at the first '=', so a value may contain more of them but a key may not. When a
        // key occurs twice, the later line wins.
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        values_[line.substr(0, eq)] = line.substr(eq + 1);
    }
}

std::optional<std::string> SettingsFile::Get(const std::string& key) const
{
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::optional<float> SettingsFile::Number(const std::string& key) const
{
    const std::optional<std::string> text = Get(key);
    if (!text || text->empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(text->c_str(), &end);
    // The whole text has to be a finite number: "12px" is refused because parsing stops before its
    // end, and so are "inf" and "nan".
    if (!end || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

void SettingsFile::Set(const std::map<std::string, std::string>& values)
{
    // Merges into what is there, so settings not named in this call are kept in the rewritten
    // file.
    for (const auto& [key, value] : values) values_[key] = value;
    if (path_.empty()) return;
    std::string text;
    for (const auto& [key, value] : values_) text += key + "=" + value + "\n";
    WriteWhole(path_, text);
}

std::optional<WindowGeometry> SavedGeometry(const SettingsFile& settings)
{
    const auto x = Whole(settings, "window_x"), y = Whole(settings, "window_y");
    const auto w = Whole(settings, "window_width"), h = Whole(settings, "window_height");
    // All four numbers are needed, and a side under 100 rejects the whole geometry. Negative
    // positions pass, as a display left of or above the main one has them. The maximised flag may
    // be missing and then counts as false.
    if (!x || !y || !w || !h || *w < 100 || *h < 100) return std::nullopt;
    const auto maximised = Whole(settings, "window_maximised");
    return WindowGeometry{*x, *y, *w, *h, maximised && *maximised == 1};
}

void SaveGeometry(SettingsFile& settings, const WindowGeometry& g)
{
    // Passed in one call so that the file is written once, not five times.
    settings.Set({{"window_x", std::to_string(g.x)},
                  {"window_y", std::to_string(g.y)},
                  {"window_width", std::to_string(g.width)},
                  {"window_height", std::to_string(g.height)},
                  {"window_maximised", g.maximised ? "1" : "0"}});
}

WindowGeometry FirstStartGeometry(int usableX, int usableY, int usableWidth, int usableHeight)
{
    WindowGeometry g;
    // Four fifths of the usable area, centred: 1920 by 1080 gives 1536 by 864, offset by 192 and
    // 108. A portrait area of 1080 by 1920 first gives 864 by 1536, then the height drops to 648.
    g.width = usableWidth * 4 / 5;
    g.height = usableHeight * 4 / 5;
    if (g.height > g.width) g.height = g.width * 3 / 4;   // landscape on a portrait display too
    g.x = usableX + (usableWidth - g.width) / 2;
    g.y = usableY + (usableHeight - g.height) / 2;
    return g;
}

CardPlacements::CardPlacements(std::string path) : path_(std::move(path))
{
    if (path_.empty()) return;
    std::ifstream in(path_);
    std::string line;
    // "WxH<TAB>card<TAB>x y w h"; a line that does not read so is left out.
    while (std::getline(in, line)) {
        const size_t a = line.find('\t'), b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        std::istringstream numbers(line.substr(b + 1));
        CardPlacement p;
        if (!(numbers >> p.pos.x >> p.pos.y >> p.size.x >> p.size.y)) continue;
        // One test covers all four numbers, since an infinity or NaN among them makes the sum
        // non-finite as well.
        if (!std::isfinite(p.pos.x + p.pos.y + p.size.x + p.size.y) || p.size.x < 0 || p.size.y < 0) continue;
        bySize_[line.substr(0, a)][line.substr(a + 1, b - a - 1)] = p;
    }
}

std::string CardPlacements::SizeKey(ImVec2 window)
{
    // Rounding gives sizes that differ by a fraction of a pixel the same key, such as "1280x720";
    // every other window size has its own set of card positions.
    return std::to_string(std::lround(window.x)) + "x" + std::to_string(std::lround(window.y));
}

const CardPlacement* CardPlacements::Find(ImVec2 window, const std::string& card) const
{
    const auto size = bySize_.find(SizeKey(window));
    if (size == bySize_.end()) return nullptr;
    const auto it = size->second.find(card);
    // Points at the stored entry, not a copy, so a later Set for the same card and window size
    // changes what the caller sees through it.
    return it == size->second.end() ? nullptr : &it->second;
}

void CardPlacements::Set(ImVec2 window, const std::string& card, const CardPlacement& p)
{
    // Tabs and line breaks separate the fields and entries of the file, so a name containing one
    // could not be read back.
    if (card.empty() || card.find_first_of("\t\n") != std::string::npos) return;
    CardPlacement& kept = bySize_[SizeKey(window)][card];
    // An unchanged placement does not mark the data as changed, so it can be passed repeatedly
    // without causing a write.
    if (kept.pos.x == p.pos.x && kept.pos.y == p.pos.y && kept.size.x == p.size.x && kept.size.y == p.size.y) return;
    kept = p;
    changed_ = true;
}

void CardPlacements::Save()
{
    if (!changed_ || path_.empty()) return;
    changed_ = false;
    std::string text;
    char numbers[96];
    for (const auto& [size, cards] : bySize_)
        for (const auto& [card, p] : cards) {
            // The file holds whole pixels, while the entries in memory keep their fractions until
            // the next start.
            std::snprintf(numbers, sizeof numbers, "%.0f %.0f %.0f %.0f", p.pos.x, p.pos.y, p.size.x, p.size.y);
            text += size + "\t" + card + "\t" + numbers + "\n";
        }
    WriteWhole(path_, text);
}

} // namespace qm::sdl
