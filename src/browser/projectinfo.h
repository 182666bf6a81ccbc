#pragma once

// Names the project shows to its users: kept here once, so that the About
// box and every message that asks for a bug report say the same thing.
namespace projectinfo {

inline constexpr char teamName[] = "Vantor Editor Team";
inline constexpr char contactAddress[] = "vted-team@example.org";

} // namespace projectinfo
