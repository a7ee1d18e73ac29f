#pragma once
// Little-endian cursors over stream bytes. The reader throws FormatError when the bytes
// run out; lengths it reads are checked against the bytes that remain.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm::nrbf {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The 8 bytes at p as a little-endian number.
inline uint64_t LoadLittle(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t Offset() const { return pos_; }
    size_t Remaining() const { return size_ - pos_; }
    bool AtEnd() const { return pos_ == size_; }

    uint8_t U8()
    {
        Need(1);
        return data_[pos_++];
    }
    int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Unsigned(4))); }
    uint64_t Unsigned(int width)   // little-endian, zero-extended; width 0..8
    {
        Need(static_cast<size_t>(width));
        uint64_t v = 0;
        if (Remaining() >= 8) {
            v = LoadLittle(data_ + pos_);
            if (width < 8) v &= (uint64_t{1} << (8 * width)) - 1;
        } else {
            for (int i = 0; i < width; ++i) v |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
        }
        pos_ += static_cast<size_t>(width);
        return v;
    }
    std::string Text() { return std::string(TextView()); }
    std::string_view TextView();    // 7-bit varint length, then UTF-8 bytes (viewed in place)
    // A count of items that each take at least `minBytes`: must be 0..Remaining()/minBytes.
    uint32_t Count(int32_t count, size_t minBytes, const char* what) const;

private:
    void Need(size_t n) const
    {
        if (n > Remaining()) Ended();
    }
    [[noreturn]] void Ended() const;
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Appends to one buffer that grows by doubling; Reserve ahead of a long run of writes
// keeps it from growing at all.
class ByteWriter {
public:
    void Reserve(size_t more)
    {
        if (more > buf_.size() - used_) Grow(more);
    }
    void U8(uint8_t v)
    {
        Reserve(1);
        buf_[used_++] = v;
    }
    void I32(int32_t v) { Unsigned(static_cast<uint32_t>(v), 4); }
    void Unsigned(uint64_t v, int width)   // the low `width` bytes, little-endian
    {
        Reserve(8);
        if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
        std::memcpy(buf_.data() + used_, &v, 8);
        used_ += static_cast<size_t>(width);
    }
    void Append(const void* bytes, size_t n)
    {
        Reserve(n);
        if (n) std::memcpy(buf_.data() + used_, bytes, n);
        used_ += n;
    }
    void Text(std::string_view s);   // 7-bit varint length, then the bytes
    void Utf8(uint32_t codePoint);
    size_t Size() const { return used_; }
    // Writes from the start of `storage`, keeping the room it has (its pages already in use).
    void Adopt(std::vector<uint8_t>&& storage)
    {
        buf_ = std::move(storage);
        buf_.resize(buf_.capacity());
        used_ = 0;
    }
    std::vector<uint8_t> Take()
    {
        buf_.resize(used_);
        used_ = 0;
        return std::move(buf_);
    }

private:
    void Grow(size_t more);
    std::vector<uint8_t> buf_;   // [0, used_) written
    size_t used_ = 0;
};

} // namespace qm::nrbf
