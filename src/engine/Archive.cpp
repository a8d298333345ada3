/*
 * Builds integers from single bytes by shifting, so the host's byte order plays no part. Writes
 * append to m_buffer; reads go through Need and then advance m_pos over m_data.
 */
#include "Archive.h"

#include <algorithm>

namespace zantrel {

CArchive::CArchive() : m_storing(true) {}

CArchive::CArchive(std::span<const std::uint8_t> data) : m_storing(false), m_data(data) {}

void CArchive::WriteUInt32(std::uint32_t value)
{
    // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8)
        m_buffer.push_back(static_cast<std::uint8_t>(value >> shift));
}

void CArchive::WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }

void CArchive::WriteUInt16(std::uint16_t value)
{
    m_buffer.push_back(static_cast<std::uint8_t>(value));
    m_buffer.push_back(static_cast<std::uint8_t>(value >> 8));
}

void CArchive::WriteByte(std::uint8_t value) { m_buffer.push_back(value); }

void CArchive::WriteBytes(std::span<const std::uint8_t> bytes)
{
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

void CArchive::WriteCount(std::uint32_t count)
{
    // 65535 itself needs the long form, because its 16-bit pattern is the marker: 65534 becomes FE
    // FF, 65535 becomes FF FF FF FF 00 00.
    if (count < 0xFFFF) {
        WriteUInt16(static_cast<std::uint16_t>(count));
    } else {
        WriteUInt16(0xFFFF);
        WriteUInt32(count);
    }
}

void CArchive::Need(std::size_t count) const
{
    if (m_storing)
        throw CArchiveError("read from a storing archive");
    // Reads check here before advancing, so m_pos never passes the end and the unsigned
    // subtraction in Remaining cannot wrap.
    if (Remaining() < count)
        throw CArchiveError("unexpected end of data");
}

std::uint32_t CArchive::ReadUInt32()
{
    Need(4);
    std::uint32_t value = 0;
    // Widened before the shift, since a byte would promote to signed int and a shift by 24 could
    // reach its sign bit.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(m_data[m_pos + i]) << (8 * i);
    m_pos += 4;
    return value;
}

std::int32_t CArchive::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }

std::uint16_t CArchive::ReadUInt16()
{
    Need(2);
    auto value = static_cast<std::uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
    return value;
}

std::uint8_t CArchive::ReadByte()
{
    Need(1);
    return m_data[m_pos++];
}

void CArchive::ReadBytes(std::span<std::uint8_t> bytes)
{
    Need(bytes.size());
    std::copy_n(m_data.begin() + static_cast<std::ptrdiff_t>(m_pos), bytes.size(), bytes.begin());
    m_pos += bytes.size();
}

std::uint32_t CArchive::ReadCount()
{
    std::uint16_t shortCount = ReadUInt16();
    if (shortCount != 0xFFFF)
        return shortCount;
    return ReadUInt32();
}

} // namespace zantrel
