// The sample picture is a valid enhanced metafile: header, record sizes, totals, object handles
// and the layout of the font and text records (MS-EMF).
#include "sample_emf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace velmora {
namespace {

// Reads the picture back as plain bytes and checks it field by field. Two little-endian readers
// fetch values by offset, the header is compared with expected numbers, and a walk then steps from
// record to record by the stored sizes. The walk tracks live handles, the record count and the
// text state; the count and the highest handle are held against the header once it ends.
std::uint32_t U32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        // The unsigned cast keeps bytes from 0x80 up from being sign-extended; at() throws on an
        // offset past the end.
        v = v << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    }
    return v;
}

std::int32_t I32(const std::string& bytes, std::size_t at) {
    return static_cast<std::int32_t>(U32(bytes, at));
}

TEST(SampleEmf, HeaderAndRecordsFollowTheFormat) {
    const std::string emf = SampleEmf();
    // 108 bytes of header plus the 20-byte end record is the least there can be.
    ASSERT_GE(emf.size(), 128u);
    EXPECT_EQ(emf.size() % 4, 0u);
    EXPECT_EQ(U32(emf, 0), 1u);                        // EMR_HEADER first
    EXPECT_EQ(U32(emf, 4), 108u);                      // the header with both extensions
    EXPECT_EQ(emf.substr(40, 4), std::string(" EMF")); // signature
    EXPECT_EQ(U32(emf, 44), 0x00010000u);
    EXPECT_EQ(U32(emf, 48), emf.size()); // nBytes
    // Bounds in pixels, frame in 0.01 mm at 96 dpi: 480 × 300 pixels.
    EXPECT_EQ(I32(emf, 16), 479);
    EXPECT_EQ(I32(emf, 20), 299);
    EXPECT_EQ(I32(emf, 32), 12699);
    EXPECT_EQ(I32(emf, 36), 7937);
    // The reference device keeps the same millimetres per pixel as the frame.
    const double mmPerPixel = I32(emf, 80) / static_cast<double>(I32(emf, 72));
    // (12699 + 1) / 100 = 127 mm against 480 * 508 / 1920 = 127 mm.
    EXPECT_NEAR((I32(emf, 32) + 1) / 100.0, 480 * mmPerPixel, 480 * mmPerPixel * 0.005);
    EXPECT_NEAR(I32(emf, 100), 1000.0 * I32(emf, 80), 1000.0);

    std::set<std::uint32_t> live;
    std::uint32_t maxHandle = 0;
    std::uint32_t records = 0;
    bool fontSelected = false;
    bool transparent = false;
    std::size_t at = 0;
    while (at < emf.size()) {
        const std::uint32_t type = U32(emf, at);
        const std::uint32_t size = U32(emf, at + 4);
        // ASSERT ends the test here: a size of 0 would keep the walk on one record for ever.
        ASSERT_GE(size, 8u) << "record at " << at;
        ASSERT_EQ(size % 4, 0u) << "record at " << at;
        ASSERT_LE(at + size, emf.size()) << "record at " << at;
        ++records;
        // The equality works both ways: a header elsewhere fails, and so does another type at
        // offset 0.
        EXPECT_EQ(type == 1, at == 0) << "header only first";
        EXPECT_EQ(type == 14, at + size == emf.size()) << "end record only last";
        switch (type) {
        case 38: // pen
        case 39: // brush
        case 82: // font
        {
            const std::uint32_t handle = U32(emf, at + 8);
            EXPECT_GE(handle, 1u);
            // insert reports false for a handle created twice without a delete in between.
            EXPECT_TRUE(live.insert(handle).second) << "handle " << handle << " still live";
            maxHandle = std::max(maxHandle, handle);
            EXPECT_EQ(size, type == 38 ? 28u : type == 39 ? 24u : 332u);
            if (type == 82) {
                EXPECT_LT(I32(emf, at + 12), 0);                          // em height
                EXPECT_EQ(static_cast<unsigned char>(emf[at + 35]), 238); // Central European
                // The explicit length 12 keeps the embedded zeros, which would otherwise cut the
                // string after one character.
                EXPECT_EQ(emf.substr(at + 40, 12), std::string("A\0r\0i\0a\0l\0\0\0", 12));
            }
            break;
        }
        case 37: { // select
            const std::uint32_t object = U32(emf, at + 8);
            EXPECT_TRUE(live.count(object) == 1 || (object & 0x80000000u) != 0);
            // 5 is the number SampleEmf gives its font; renumbering there must be followed here.
            fontSelected = fontSelected || (live.count(object) == 1 && object == 5);
            break;
        }
        case 40: // delete
            EXPECT_EQ(live.erase(U32(emf, at + 8)), 1u);
            break;
        case 18:
            transparent = U32(emf, at + 8) == 1;
            break;
        case 84: { // text
            EXPECT_TRUE(transparent);
            EXPECT_TRUE(fontSelected);
            const std::uint32_t chars = U32(emf, at + 44);
            const std::uint32_t offDx = U32(emf, at + 72);
            EXPECT_EQ(U32(emf, at + 48), 76u);
            // For the 16-character caption this is 76 + 32 = 108, and the record is 108 + 4 * 16 =
            // 172 bytes.
            EXPECT_EQ(offDx, 76 + (2 * chars + 3) / 4 * 4);
            EXPECT_EQ(size, offDx + 4 * chars);
            EXPECT_EQ(U32(emf, at + 52) & 0x100u, 0u); // the rectangle is present
            break;
        }
        case 14:
            EXPECT_EQ(size, 20u);
            EXPECT_EQ(U32(emf, at + 8), 0u);
            EXPECT_EQ(U32(emf, at + 12), 16u);
            EXPECT_EQ(U32(emf, at + 16), 20u);
            break;
        default:
            break;
        }
        at += size;
    }
    EXPECT_EQ(at, emf.size());
    EXPECT_EQ(U32(emf, 52), records);                // nRecords
    // Highest handle 5 gives 6, as entry 0 is reserved; the mask drops the separate upper 16 bits.
    EXPECT_EQ(U32(emf, 56) & 0xFFFF, maxHandle + 1); // nHandles
    EXPECT_TRUE(live.empty()) << "every object is deleted";
    EXPECT_EQ(SampleEmf(), emf) << "the same picture every time";
}

} // namespace
} // namespace velmora
