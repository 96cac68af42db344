#pragma once
#include <string>
#include <string_view>

namespace eng {

/// True when the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

/// The text with every sequence that is not valid UTF-8 (a stray continuation byte, a
/// truncated, overlong or surrogate encoding, a code point above U+10FFFF) replaced by one
/// U+FFFD: a bad lead byte takes the continuation bytes that follow it along.
std::string ToValidUtf8(std::string_view text);

}  // namespace eng
