#include "save/nrbf/Bytes.h"

namespace qm::nrbf {

void ByteReader::Need(size_t n) const
{
    if (n > Remaining())
        throw FormatError("stream ends at byte " + std::to_string(size_) + " inside a record");
}

uint8_t ByteReader::U8()
{
    Need(1);
    return data_[pos_++];
}

uint64_t ByteReader::Unsigned(int width)
{
    Need(static_cast<size_t>(width));
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += static_cast<size_t>(width);
    return v;
}

int32_t ByteReader::I32()
{
    return static_cast<int32_t>(static_cast<uint32_t>(Unsigned(4)));
}

std::string_view ByteReader::TextView()
{
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t b = U8();
        if (i == 4 && b > 0x07) throw FormatError("bad string length prefix");
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
    }
    Need(length);
    std::string_view s(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return s;
}

uint32_t ByteReader::Count(int32_t count, size_t minBytes, const char* what) const
{
    if (count < 0 || static_cast<uint64_t>(count) * minBytes > Remaining())
        throw FormatError(std::string("bad ") + what + " " + std::to_string(count));
    return static_cast<uint32_t>(count);
}

void ByteWriter::Text(std::string_view s)
{
    uint64_t n = s.size();
    do {
        uint8_t b = n & 0x7F;
        n >>= 7;
        out_.push_back(n ? static_cast<uint8_t>(b | 0x80) : b);
    } while (n);
    out_.insert(out_.end(), s.begin(), s.end());
}

void ByteWriter::Utf8(uint32_t c)
{
    if (c < 0x80) {
        U8(static_cast<uint8_t>(c));
    } else if (c < 0x800) {
        U8(static_cast<uint8_t>(0xC0 | (c >> 6)));
        U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        U8(static_cast<uint8_t>(0xE0 | (c >> 12)));
        U8(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
        U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    } else {
        U8(static_cast<uint8_t>(0xF0 | (c >> 18)));
        U8(static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F)));
        U8(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
        U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    }
}

} // namespace qm::nrbf
