#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace zantrel::test {

// Builds file images by hand from the byte tables, independently of CArchive,
// so that a writer and a reader that agree only with each other are caught.
class CBytes {
  public:
    CBytes& Int32(std::int64_t value);
    CBytes& Byte(std::uint8_t value);
    CBytes& Zeros(std::size_t count);
    // The text followed by zeros up to the field's size.
    CBytes& Field(std::string_view text, std::size_t size);
    CBytes& Text(std::string_view text);
    CBytes& Append(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& Get() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }

  private:
    std::vector<std::uint8_t> m_bytes;
};

// Names for parameterised cases: letters and digits kept, everything else '_';
// numbers with "minus" for their sign.
std::string CaseName(std::string_view text);
std::string CaseName(std::int64_t number);

// The first length bytes.
std::vector<std::uint8_t> Prefix(const std::vector<std::uint8_t>& bytes, std::size_t length);

// A fresh folder per test, removed afterwards.
class CTempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& Folder() const { return m_folder; }
    void WriteFile(const char* name, const std::vector<std::uint8_t>& bytes) const;
    std::vector<std::uint8_t> ReadFile(const char* name) const;
    // The names of everything in the folder.
    std::vector<std::string> Entries() const;

  private:
    std::filesystem::path m_folder;
};

} // namespace zantrel::test
