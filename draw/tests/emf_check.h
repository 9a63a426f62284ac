// Reads an enhanced metafile back and lists every way it breaks the rules a writer must keep
// (record frame, header, object table, fonts, texts, colours, padding).
#pragma once

#include "uDraw.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace velmora {

// Checks a metafile held in a string and collects the problems as text instead of stopping at the
// first. CheckEmf tests the header fields, then walks the records from offset 0 by their own
// sizes, tracking which object indices are live and which font is selected. That state lets it
// judge selections, deletions and texts, so the order of records matters. After the walk it
// compares the record and handle totals with the header. A bad length, header record or record
// frame ends the reading early, since later offsets would mean nothing.
struct TEmfText {
    std::u16string String;
    std::vector<int> Dx;
    int FontHeight = 0; // em height of the selected font
    bool Bold = false;
};

// Faults stays empty for a file that passes; the other members hold what was read up to the point
// where reading stopped.
struct TEmfReport {
    std::vector<std::string> Faults;
    std::vector<std::uint32_t> Types; // record types in order
    std::vector<TEmfText> Texts;
    std::set<std::uint32_t> Colors; // every ColorRef as u32
};

// Little-endian: the bytes 20 45 4D 46 read as 0x464D4520. Going through uint8_t stops a char of
// 0x80 or more from being sign-extended over the other bytes, and the top byte is widened before
// its shift to keep it out of an int's sign bit.
inline std::uint32_t U32At(const std::string& b, std::size_t off) {
    return static_cast<std::uint8_t>(b[off]) | static_cast<std::uint8_t>(b[off + 1]) << 8 |
           static_cast<std::uint8_t>(b[off + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[off + 3])) << 24;
}
inline std::int32_t I32At(const std::string& b, std::size_t off) {
    return static_cast<std::int32_t>(U32At(b, off));
}
inline std::uint16_t U16At(const std::string& b, std::size_t off) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[off]) |
                                      static_cast<std::uint8_t>(b[off + 1]) << 8);
}

inline TEmfReport CheckEmf(const std::string& b, int W, int H) {
    TEmfReport r;
    auto fault = [&r](const std::string& text) { r.Faults.push_back(text); };
    // 128 is the 108-byte header plus the 20-byte closing record, so the fixed offsets used below,
    // from the front and from the back, exist.
    if (b.size() < 128 || b.size() % 4 != 0) {
        fault("file length");
        return r;
    }
    if (U32At(b, 0) != 1 || U32At(b, 4) != 108) {
        fault("header record");
        return r;
    }
    if (U32At(b, 40) != 0x464D4520 || U32At(b, 44) != 0x00010000) {
        fault("signature or version");
    }
    if (U32At(b, 48) != b.size()) {
        fault("nBytes");
    }
    if (I32At(b, 8) != 0 || I32At(b, 12) != 0 || I32At(b, 16) != W - 1 || I32At(b, 20) != H - 1) {
        fault("bounds");
    }
    const double devW = I32At(b, 72), devH = I32At(b, 76);
    const double mmW = I32At(b, 80), mmH = I32At(b, 84);
    // The frame is in hundredths of a millimetre with an inclusive right and bottom edge, hence +
    // 1. For W = 800 on a device 1000 pixels and 250 mm wide, 800 * 250 * 100 / 1000 = 20000, so
    // 19999 is expected, within half a percent.
    const double frameW = I32At(b, 32) + 1, frameH = I32At(b, 36) + 1;
    if (I32At(b, 24) != 0 || I32At(b, 28) != 0 ||
        std::fabs(frameW - W * mmW * 100 / devW) > 0.005 * frameW ||
        std::fabs(frameH - H * mmH * 100 / devH) > 0.005 * frameH) {
        fault("frame");
    }
    // The millimetre fields are whole numbers, so the finer size may differ from them by up to
    // 1000 micrometres.
    if (std::abs(I32At(b, 100) - 1000 * I32At(b, 80)) > 1000 ||
        std::abs(I32At(b, 104) - 1000 * I32At(b, 84)) > 1000) {
        fault("micrometres");
    }
    if (U32At(b, 60) != 0 || U32At(b, 64) != 0 || U32At(b, 68) != 0 || U32At(b, 88) != 0 ||
        U32At(b, 92) != 0 || U32At(b, 96) != 0) {
        fault("description, palette or pixel format");
    }
    if (U16At(b, 58) != 0) {
        fault("sReserved");
    }

    std::set<std::uint32_t> live;
    // Highest index ever created; deleting an object does not lower it, because the header's
    // handle count covers the whole table.
    std::uint32_t maxIndex = 0;
    std::uint32_t selectedFont = 0;
    // Height and boldness by object index; height 0 marks an index that holds no font.
    std::vector<std::pair<int, bool>> fonts(65536, {0, false});
    bool transparent = false;
    std::size_t off = 0;
    std::uint32_t count = 0;
    auto color = [&](std::size_t at) {
        if (static_cast<std::uint8_t>(b[at + 3]) != 0) {
            fault("ColorRef high byte");
        }
        r.Colors.insert(U32At(b, at));
    };
    auto create = [&](std::uint32_t index) {
        // An index may be used again once deleted, but not while live. Values with the top bit set
        // are refused because a select record reads that bit as a stock object.
        if (index == 0 || index >= 0x80000000 || live.count(index) != 0) {
            fault("creation index " + std::to_string(index));
        }
        live.insert(index);
        maxIndex = std::max(maxIndex, index);
        if (index < fonts.size()) {
            fonts[index] = {0, false}; // a font record sets it again
        }
    };
    while (off < b.size()) {
        if (off + 8 > b.size()) {
            fault("record frame at end");
            break;
        }
        const std::uint32_t type = U32At(b, off);
        const std::uint32_t size = U32At(b, off + 4);
        // Stops the walk: a size below 8 could not cover the record's own type and size fields,
        // and a size of 0 would never advance.
        if (size < 8 || size % 4 != 0 || off + size > b.size()) {
            fault("record size at " + std::to_string(off));
            break;
        }
        ++count;
        r.Types.push_back(type);
        if ((type == 1) != (off == 0)) {
            fault("header not first");
        }
        if (type == 14 && off + size != b.size()) {
            fault("EOF not last");
        }
        auto expectSize = [&](std::uint32_t want) {
            if (size != want) {
                fault("size of record type " + std::to_string(type));
            }
        };
        switch (type) {
        case 17:
        case 19:
        case 22:
            expectSize(12);
            break;
        case 18:
            expectSize(12);
            transparent = transparent || U32At(b, off + 8) == 1;
            break;
        case 24:
            expectSize(12);
            color(off + 8);
            break;
        case 27:
        case 54:
            expectSize(16);
            break;
        case 42:
        case 43:
            expectSize(24);
            break;
        case 38:
            expectSize(28);
            create(U32At(b, off + 8));
            color(off + 24);
            break;
        case 39:
            expectSize(24);
            create(U32At(b, off + 8));
            color(off + 16);
            break;
        case 82: {
            expectSize(332);
            const std::uint32_t index = U32At(b, off + 8);
            create(index);
            const std::int32_t height = I32At(b, off + 12);
            const std::int32_t weight = I32At(b, off + 28);
            std::u16string face;
            for (int i = 0; i < 32 && U16At(b, off + 40 + 2 * i) != 0; ++i) {
                face += static_cast<char16_t>(U16At(b, off + 40 + 2 * i));
            }
            if (height >= 0 || (weight != 400 && weight != 700) ||
                static_cast<std::uint8_t>(b[off + 35]) != 238 || face != u"Arial" ||
                face.size() >= 32) {
                fault("font record");
            }
            if (index < fonts.size()) {
                // The record stores the em height negated: -16 becomes 16.
                fonts[index] = {-height, weight == 700};
            }
            break;
        }
        case 37: {
            expectSize(12);
            const std::uint32_t object = U32At(b, off + 8);
            const std::uint32_t stock = object & 0x7FFFFFFF;
            // With the top bit set, the rest is a stock number: 0x80000005 passes as 5, while 9
            // and anything above 0x13 are faults. Without it, the object must be live.
            if ((object & 0x80000000) != 0 ? (stock > 0x13 || stock == 9)
                                           : live.count(object) == 0) {
                fault("select " + std::to_string(object));
            }
            // Selecting a pen or brush leaves the font as it was, since their height entry is 0.
            if (object < fonts.size() && fonts[object].first > 0 && live.count(object) != 0) {
                selectedFont = object;
            } else if (object == (0x80000000 | 13)) {
                selectedFont = 0;
            }
            break;
        }
        case 40: {
            expectSize(12);
            const std::uint32_t object = U32At(b, off + 8);
            if (live.erase(object) == 0) {
                fault("delete " + std::to_string(object));
            }
            // Text after this is reported until another font is selected.
            if (object == selectedFont) {
                selectedFont = 0;
            }
            break;
        }
        case 86:
        case 87:
        case 3:
        case 4: {
            const std::uint32_t n = U32At(b, off + 24);
            const std::uint32_t each = type == 86 || type == 87 ? 4 : 8;
            // Three points take 28 + 4 * 3 = 40 bytes in types 86 and 87, and 28 + 8 * 3 = 52 in
            // types 3 and 4.
            if (n < 2 || n > 65535 || size != 28 + each * n) {
                fault("poly record");
            }
            break;
        }
        case 84: {
            const std::uint32_t n = U32At(b, off + 44);
            const std::uint32_t offString = U32At(b, off + 48);
            const std::uint32_t offDx = U32At(b, off + 72);
            const std::uint32_t mode = U32At(b, off + 24);
            // The string is padded to a multiple of four bytes before the advances. For n = 5, (10
            // + 3) / 4 * 4 = 12, so offDx is 88 and the size 88 + 20 = 108. On a mismatch the text
            // is not read, but the walk goes on to the next record.
            if (offString != 76 || offDx != 76 + (2 * n + 3) / 4 * 4 || size != offDx + 4 * n ||
                (U32At(b, off + 52) & 0x100) != 0 || (mode != 1 && mode != 2)) {
                fault("text record layout");
                break;
            }
            if (n % 2 == 1 && U16At(b, off + 76 + 2 * n) != 0) {
                fault("text pad");
            }
            if (!transparent) {
                fault("text before SETBKMODE(TRANSPARENT)");
            }
            if (selectedFont == 0) {
                fault("text without a selected font");
            }
            TEmfText text;
            for (std::uint32_t i = 0; i < n; ++i) {
                text.String += static_cast<char16_t>(U16At(b, off + 76 + 2 * i));
                text.Dx.push_back(I32At(b, off + offDx + 4 * i));
            }
            text.FontHeight = fonts[selectedFont].first;
            text.Bold = fonts[selectedFont].second;
            r.Texts.push_back(text);
            break;
        }
        case 1:
        case 14:
            break;
        // The cases above are the complete list of accepted types, so a writer that starts using
        // another one needs a case here.
        default:
            fault("unexpected record type " + std::to_string(type));
        }
        off += size;
    }
    // The count includes the header and the closing record. A walk that stopped early usually adds
    // this fault to the one that stopped it.
    if (count != U32At(b, 52)) {
        fault("nRecords");
    }
    // Slot 0 is reserved, so objects 1 to 3 need a count of 4.
    if (U16At(b, 56) != maxIndex + 1) {
        fault("nHandles");
    }
    if (r.Types.empty() || r.Types.back() != 14 || U32At(b, b.size() - 20) != 14 ||
        U32At(b, b.size() - 16) != 20 || U32At(b, b.size() - 12) != 0 ||
        U32At(b, b.size() - 8) != 16 || U32At(b, b.size() - 4) != 20) {
        fault("EOF record");
    }
    return r;
}

} // namespace velmora
