/*
 * Reads and writes length-prefixed text, checks item counts, grows the write buffer and encodes
 * UTF-8. The reader compares a length or count with the bytes left before using it; the writer
 * makes room first, then stores.
 */
#include "save/nrbf/Bytes.h"

#include <algorithm>

namespace qm::nrbf {

void ByteReader::Ended() const { throw FormatError("stream ends at byte " + std::to_string(size_) + " inside a record"); }

std::string_view ByteReader::TextView()
{
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t b = U8();
        // A fifth byte may hold only bits 28 to 30 and no continuation bit, so the length stays
        // below 2^31 and the loop ends.
        if (i == 4 && b > 0x07) throw FormatError("bad string length prefix");
        // Low groups come first: AC 02 gives 0x2C + (2 << 7) = 300.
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
    // With 20 bytes left and items of 4 bytes, 5 passes and 6 throws.
    if (count < 0 || static_cast<uint64_t>(count) * minBytes > Remaining())
        throw FormatError(std::string("bad ") + what + " " + std::to_string(count));
    return static_cast<uint32_t>(count);
}

void ByteWriter::Text(std::string_view s)
{
    // A 64-bit length takes at most 10 groups of 7 bits, so the loop can store without further
    // checks.
    Reserve(10 + s.size());
    uint64_t n = s.size();
    do {
        uint8_t b = n & 0x7F;
        n >>= 7;
        buf_[used_++] = n ? static_cast<uint8_t>(b | 0x80) : b;
    } while (n);
    Append(s.data(), s.size());
}

void ByteWriter::Grow(size_t more)
{
    buf_.resize(std::max({2 * buf_.size(), used_ + more, size_t{256}}));
}

void ByteWriter::Utf8(uint32_t c)
{
    if (c < 0x80) {
        U8(static_cast<uint8_t>(c));
    } else if (c < 0x800) {
        U8(static_cast<uint8_t>(0xC0 | (c >> 6)));
        U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // For example, U+63A8 becomes E6 8E A8.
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
