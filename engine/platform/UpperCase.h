#pragma once
#include <string>

namespace eng {

/// Upper-cases UTF-8 text by the full Unicode rules of the locale ("en", "zh_Hant"):
/// ICU on the desktop, the browser's own case mapping in the web build.
std::string UpperCase(const std::string& utf8, const std::string& locale);

}  // namespace eng
