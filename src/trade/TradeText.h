#pragma once
// Figures on the trade screens: plain decimal digits in blue.
#include "core/RichText.h"

#include <cstdint>
#include <string>

namespace qm::trade {

using qm::蓝色数字;

} // namespace qm::trade
