#pragma once

#include <QtGlobal>

#include <limits>

namespace fieldlimits {

// A name or model name is stored in a sub-record whose length field counts
// the text, its NUL and the 6 header bytes, and lengths are held as signed
// 32-bit numbers. An edit must never cut a text short of that: whatever the
// file as a whole cannot take is refused by the model with a message.
constexpr int longestText = std::numeric_limits<qint32>::max() - 7;

} // namespace fieldlimits
