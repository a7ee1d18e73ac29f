#pragma once
// Little-endian cursors over stream bytes. The reader throws FormatError when the bytes
// run out; lengths it reads are checked against the bytes that remain.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm::nrbf {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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
    uint64_t Unsigned(int width)   // little-endian, zero-extended
    {
        Need(static_cast<size_t>(width));
        uint64_t v = 0;
        for (int i = 0; i < width; ++i) v |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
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

class ByteWriter {
public:
    void U8(uint8_t v) { out_.push_back(v); }
    void I32(int32_t v) { Unsigned(static_cast<uint32_t>(v), 4); }
    void Unsigned(uint64_t v, int width)
    {
        uint8_t bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
        out_.insert(out_.end(), bytes, bytes + width);
    }
    void Text(std::string_view s);
    void Utf8(uint32_t codePoint);
    std::vector<uint8_t>& Bytes() { return out_; }

private:
    std::vector<uint8_t> out_;
};

} // namespace qm::nrbf
