#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace zantrel {

// Thrown when a load runs past the end of its data or meets a value that
// cannot be used; the reader then discards everything it read.
class CArchiveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A little-endian archive in one direction: storing appends to a byte buffer,
// loading reads from a byte span and never yields bytes past its end.
class CArchive {
  public:
    // An archive that stores.
    CArchive();
    // An archive that loads from the given bytes (which must outlive it).
    explicit CArchive(std::span<const std::uint8_t> data);

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    void WriteInt32(std::int32_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteByte(std::uint8_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    // The count of a collection: 16 bits below 65535, else 65535 and 32 bits.
    void WriteCount(std::uint32_t count);

    std::int32_t ReadInt32();
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::uint8_t ReadByte();
    void ReadBytes(std::span<std::uint8_t> bytes);
    std::uint32_t ReadCount();

    // Loading: bytes not yet read.
    std::size_t Remaining() const { return m_data.size() - m_pos; }
    std::span<const std::uint8_t> RemainingBytes() const { return m_data.subspan(m_pos); }
    // Storing: everything written so far.
    const std::vector<std::uint8_t>& Buffer() const { return m_buffer; }

  private:
    void Need(std::size_t count) const;

    bool m_storing;
    std::vector<std::uint8_t> m_buffer;
    std::span<const std::uint8_t> m_data;
    std::size_t m_pos = 0;
};

} // namespace zantrel
