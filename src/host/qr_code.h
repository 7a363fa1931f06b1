// A QR code of a text (a lesson's link) for the screen, drawn by libqrencode where the build has
// it (natively; the page has none and shows the link as text only).
#pragma once

#include <string>
#include <vector>

namespace ok {

// The modules row by row, '#' dark and ' ' light, without the quiet zone; empty when this build
// has no QR codes or the text does not fit one.
std::vector<std::string> QrModules(const std::string& text);

}  // namespace ok
