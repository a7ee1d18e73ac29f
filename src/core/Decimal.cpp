// Placeholder; the real implementation replaces this file.
#include "core/Decimal.h"
namespace qm {
Decimal::Decimal(int v) : Decimal(static_cast<int64_t>(v)) {}
Decimal::Decimal(int64_t v) { negative_ = v < 0; uint64_t m = negative_ ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); lo_ = static_cast<uint32_t>(m); mid_ = static_cast<uint32_t>(m >> 32); }
bool operator==(const Decimal& a, const Decimal& b) { return a.SameRepresentation(b); }
}
