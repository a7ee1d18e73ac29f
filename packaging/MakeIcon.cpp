// The game's icon, drawn from one list of shapes: written as a scalable SVG and as PNGs of the
// hicolor sizes. Usage: quillmont_make_icon OUT_DIR SIZE...
//   OUT_DIR/scalable/apps/quillmont.svg, OUT_DIR/NxN/apps/quillmont.png
#include <stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr float kCanvas = 256; // shape coordinates run over 0..256

// The meaning and number of the values in `v` depend on `kind`, and the code that reads them does
// not check the length: a box needs five, a disc three, a polygon an even number.
struct Shape {
    enum Kind { Box, Disc, Polygon } kind;
    uint32_t rgb;
    std::vector<float> v; // Box: x0 y0 x1 y1 radius; Disc: cx cy r; Polygon: x y pairs
};

// A navy tile, a gold sun over a teal mountain, three rising white bars in front.
const std::vector<Shape>& Shapes()
{
    // Listed from back to front: SVG paints later elements over earlier ones, and Draw searches
    // from the end to match. The bars share the base line y = 212 with the mountain and rise 44,
    // 72 and 100 units.
    static const std::vector<Shape> shapes = {
        {Shape::Box, 0x1d3557, {16, 16, 240, 240, 40}},
        {Shape::Disc, 0xf4b942, {192, 76, 26}},
        {Shape::Polygon, 0x2a9d8f, {32, 212, 100, 98, 136, 142, 176, 106, 224, 212}},
        {Shape::Box, 0xf1faee, {60, 168, 88, 212, 3}},
        {Shape::Box, 0xf1faee, {108, 140, 136, 212, 3}},
        {Shape::Box, 0xf1faee, {156, 112, 184, 212, 3}},
    };
    return shapes;
}

bool InBox(const std::vector<float>& v, float x, float y)
{
    if (x < v[0] || x > v[2] || y < v[1] || y > v[3]) return false;
    const float r = v[4];
    // Clamps the point to the box shrunk by the radius and measures the distance to that nearest
    // point, which rounds only the corners. On the tile, (20, 20) clamps to (56, 56), and 36² +
    // 36² = 2592 exceeds 1600: outside. The radius must not exceed half a side.
    const float cx = std::fmin(std::fmax(x, v[0] + r), v[2] - r);
    const float cy = std::fmin(std::fmax(y, v[1] + r), v[3] - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool InPolygon(const std::vector<float>& v, float x, float y)
{
    bool inside = false;
    const size_t n = v.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const float xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
        // Even-odd rule: each edge crossed to the right of the point flips the answer. For (100,
        // 150) the mountain's edges cross that height at about x = 69 and 196; only the second
        // lies to the right, so the point is inside. The unequal comparisons skip level edges, so
        // the division is never by zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

bool Covers(const Shape& s, float x, float y)
{
    switch (s.kind) {
    case Shape::Box: return InBox(s.v, x, y);
    case Shape::Disc: return (x - s.v[0]) * (x - s.v[0]) + (y - s.v[1]) * (y - s.v[1]) <= s.v[2] * s.v[2];
    case Shape::Polygon: return InPolygon(s.v, x, y);
    }
    return false;
}

// RGBA rows, each pixel the average of 4 x 4 samples of the topmost shape.
std::vector<uint8_t> Draw(int size)
{
    constexpr int kSamples = 4;
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
    // Canvas units per pixel. At size 32 it is 8, and the first pixel's samples fall at 1, 3, 5
    // and 7, the centres of its quarters.
    const float scale = kCanvas / size;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (px + (sx + 0.5f) / kSamples) * scale;
                    const float y = (py + (sy + 0.5f) / kSamples) * scale;
                    // From the top shape down, stopping at the first hit, so a sample takes one
                    // colour and hidden shapes do not bleed into it.
                    for (auto s = Shapes().rbegin(); s != Shapes().rend(); ++s) {
                        if (!Covers(*s, x, y)) continue;
                        sum[0] += (s->rgb >> 16) & 0xff;
                        sum[1] += (s->rgb >> 8) & 0xff;
                        sum[2] += s->rgb & 0xff;
                        sum[3] += 255;
                        break;
                    }
                }
            }
            uint8_t* out = &pixels[(static_cast<size_t>(py) * size + px) * 4];
            // Number of samples that hit a shape. Colour is averaged over these alone and alpha
            // over all 16, so edges fade without darkening: 4 navy samples keep red at 29 and give
            // alpha 1020 / 16, rounded to 64.
            const float covered = sum[3] / 255;
            for (int c = 0; c < 3; ++c) out[c] = covered > 0 ? static_cast<uint8_t>(std::lround(sum[c] / covered)) : 0;
            out[3] = static_cast<uint8_t>(std::lround(sum[3] / (kSamples * kSamples)));
        }
    }
    return pixels;
}

std::string Svg()
{
    // Holds '#', six hex digits and the terminator; %06x keeps leading zeros.
    char colour[8];
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const Shape& s : Shapes()) {
        std::snprintf(colour, sizeof colour, "#%06x", s.rgb);
        const auto n = [](float f) {
            char text[16];
            std::snprintf(text, sizeof text, "%g", f);
            return std::string(text);
        };
        if (s.kind == Shape::Box) {
            // SVG takes a width and height where the shape stores the opposite corner: 60 to 88
            // becomes width 28.
            svg += "  <rect x=\"" + n(s.v[0]) + "\" y=\"" + n(s.v[1]) + "\" width=\"" + n(s.v[2] - s.v[0]) +
                   "\" height=\"" + n(s.v[3] - s.v[1]) + "\" rx=\"" + n(s.v[4]) + "\"";
        } else if (s.kind == Shape::Disc) {
            svg += "  <circle cx=\"" + n(s.v[0]) + "\" cy=\"" + n(s.v[1]) + "\" r=\"" + n(s.v[2]) + "\"";
        } else {
            svg += "  <polygon points=\"";
            for (size_t i = 0; i < s.v.size(); i += 2) svg += (i ? " " : "") + n(s.v[i]) + "," + n(s.v[i + 1]);
            svg += "\"";
        }
        svg += std::string(" fill=\"") + colour + "\"/>\n";
    }
    return svg + "</svg>\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: quillmont_make_icon OUT_DIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out / "scalable/apps");
    if (!(std::ofstream(out / "scalable/apps/quillmont.svg") << Svg())) {
        std::fprintf(stderr, "cannot write %s\n", (out / "scalable/apps/quillmont.svg").c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // atoi gives 0 for text that is no number, so the lower bound turns that away too. Icons
        // of sizes given earlier are already written by then.
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "icon size %s is not between 8 and 1024\n", argv[i]);
            return 2;
        }
        const std::filesystem::path dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(dir);
        const std::vector<uint8_t> pixels = Draw(size);
        // The last argument is the length of a row in bytes, four per pixel.
        if (!stbi_write_png((dir / "quillmont.png").c_str(), size, size, 4, pixels.data(), size * 4)) {
            std::fprintf(stderr, "cannot write %s\n", (dir / "quillmont.png").c_str());
            return 1;
        }
    }
    return 0;
}
