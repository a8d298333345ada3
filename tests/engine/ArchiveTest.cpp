/*
 * Pins the byte form of counts in CArchive: each value is written to a new archive and compared
 * byte by byte, then read back from the expected bytes rather than from the written ones.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Archive.h"

namespace zantrel::test {
namespace {

using CBytes = std::vector<std::uint8_t>;

// A count below 65535 takes 16 bits; from 65535 on, 65535 marks the 32 bits behind it.
TEST(Archive, ACountIsWrittenShortUpTo65534AndLongFrom65535)
{
    struct Case {
        std::uint32_t count;
        CBytes bytes;
    };
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {65534, {0xFE, 0xFF}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {65536, {0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
        {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        CArchive out;
        out.WriteCount(c.count);
        EXPECT_EQ(out.Buffer(), c.bytes) << c.count;
        CArchive in(c.bytes);
        EXPECT_EQ(in.ReadCount(), c.count);
        EXPECT_EQ(in.Remaining(), 0u) << c.count;
    }
}

TEST(Archive, ALongCountMarkerWithoutItsBitsThrows)
{
    // After the marker 0xFF 0xFF the reader needs four more bytes, but only two follow, so the
    // read must throw instead of returning 1.
    const CBytes marker = {0xFF, 0xFF, 0x01, 0x00};
    CArchive in(marker);
    EXPECT_THROW(in.ReadCount(), CArchiveError);
}

} // namespace
} // namespace zantrel::test
