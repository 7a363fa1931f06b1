#include "host/qr_code.h"

#if OK_HAVE_QRENCODE
#include <qrencode.h>
#endif

namespace ok {

std::vector<std::string> QrModules(const std::string& text) {
    std::vector<std::string> rows;
#if OK_HAVE_QRENCODE
    // Level M: a code read from a projector's picture across a room may lose a module or two.
    QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M);
    if (code == nullptr) return rows;
    const int width = code->width;
    for (int y = 0; y < width; ++y) {
        std::string row(static_cast<size_t>(width), ' ');
        for (int x = 0; x < width; ++x)
            if (code->data[y * width + x] & 1) row[static_cast<size_t>(x)] = '#';
        rows.push_back(std::move(row));
    }
    QRcode_free(code);
#else
    (void)text;
#endif
    return rows;
}

}  // namespace ok
