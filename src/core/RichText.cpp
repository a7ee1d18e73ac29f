/*
 * Turns tagged text into lines of spans in one pass over the bytes. The parser keeps a stack of
 * open colours, and each character joins the last span of the current line or starts a new one
 * when the colour differs. Stripping runs the same parser and joins the span texts, so both
 * functions agree on what counts as a tag.
 */
#include "core/RichText.h"

#include <cstdlib>

namespace qm {

namespace {

bool ColourByName(const std::string& name, uint32_t& rgba)
{
    if (name == "blue") rgba = 0x0000FFFFu;
    else if (name == "red") rgba = 0xFF0000FFu;
    else if (name == "green") rgba = 0x008000FFu;
    else if (name == "black") rgba = 0x000000FFu;
    else if (name.size() == 7 && name[0] == '#') {
        for (size_t i = 1; i < 7; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
        // Shifts RRGGBB up and adds an opaque alpha: "#FF8000" gives 0xFF8000, then 0xFF8000FF.
        rgba = (static_cast<uint32_t>(std::strtoul(name.c_str() + 1, nullptr, 16)) << 8) | 0xFFu;
    } else
        return false;
    return true;
}

class Parser {
public:
    std::vector<RichLine> Run(const std::string& text)
    {
        // There is at least one line from the start, which Append relies on; empty text therefore
        // gives a single empty line.
        lines_.emplace_back();
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\r' || text[i] == '\n') {
                // \r\n is skipped as a pair, otherwise it would count as two breaks.
                i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
                lines_.emplace_back();
                continue;
            }
            // TryTag moves i only when it succeeds. On failure the '<' goes in as an ordinary
            // character and the scan resumes right after it.
            if (text[i] == '<' && TryTag(text, i)) continue;
            Append(std::string(1, text[i]));
            ++i;
        }
        return std::move(lines_);
    }

private:
    bool TryTag(const std::string& text, size_t& i)
    {
        size_t close = text.find('>', i);
        if (close == std::string::npos) return false;
        const std::string tag = text.substr(i + 1, close - i - 1);
        // With no colour open, "/color" falls through to the last branch and stays visible as
        // text.
        if (tag == "/color" && !stack_.empty()) {
            stack_.pop_back();
        } else if (tag.rfind("color=", 0) == 0) {
            uint32_t rgba;
            if (!ColourByName(tag.substr(6), rgba)) return false;
            stack_.push_back(rgba);
        } else {
            return false;
        }
        i = close + 1;
        return true;
    }

    void Append(const std::string& s)
    {
        RichLine& line = lines_.back();
        const bool colored = !stack_.empty();
        const uint32_t rgba = colored ? stack_.back() : 0;
        // Uncoloured text has rgba 0, so neighbouring uncoloured characters compare equal and
        // share a span.
        if (line.empty() || line.back().colored != colored || line.back().rgba != rgba) line.push_back({"", rgba, colored});
        line.back().text += s;
    }

    std::vector<RichLine> lines_;
    std::vector<uint32_t> stack_;
};

} // namespace

std::vector<RichLine> ParseRichText(const std::string& text) { return Parser().Run(text); }

std::string StripRichText(const std::string& text)
{
    std::string out;
    bool first = true;
    for (const auto& line : ParseRichText(text)) {
        if (!first) out += '\n';
        first = false;
        for (const auto& span : line) out += span.text;
    }
    return out;
}

} // namespace qm
