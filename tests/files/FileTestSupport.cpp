/*
 * Gives the file tests byte images laid down by hand, case names and a temporary folder to put
 * files in. The append calls of CBytes return the builder itself, so an image is written as one
 * chain in file order and taken out with Get. CTempFolderTest makes its folder in SetUp, which
 * must run before files are written, read or listed, and deletes it with its contents in TearDown.
 */
#include "FileTestSupport.h"

#include "support/TemporaryFolder.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace zantrel::test {

CBytes& CBytes::Int32(std::int64_t value)
{
    // The cast keeps the low 32 bits, so -1 becomes FF FF FF FF. The loop emits the lowest byte
    // first: 300 goes out as 2C 01 00 00.
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        m_bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return *this;
}

CBytes& CBytes::Byte(std::uint8_t value)
{
    m_bytes.push_back(value);
    return *this;
}

CBytes& CBytes::Zeros(std::size_t count)
{
    m_bytes.insert(m_bytes.end(), count, 0);
    return *this;
}

CBytes& CBytes::Field(std::string_view text, std::size_t size)
{
    Text(text);
    // The text must fit the field: the subtraction is unsigned and would wrap to a huge count.
    return Zeros(size - text.size());
}

CBytes& CBytes::Text(std::string_view text)
{
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return *this;
}

CBytes& CBytes::Append(std::span<const std::uint8_t> bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

std::string CaseName(std::string_view text)
{
    std::string name(text);
    for (char& c : name) {
        // isalnum is undefined for negative values, which a plain char can hold.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

std::string CaseName(std::int64_t number)
{
    return number < 0 ? "minus" + std::to_string(-number) : std::to_string(number);
}

std::vector<std::uint8_t> Prefix(const std::vector<std::uint8_t>& bytes, std::size_t length)
{
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)};
}

void CTempFolderTest::SetUp()
{
    m_folder = MakeTemporaryFolder("zantrel-files");
}

void CTempFolderTest::TearDown()
{
    std::error_code error;
    // Failure goes into error instead of being thrown, so a folder left behind fails no test.
    std::filesystem::remove_all(m_folder, error);
}

void CTempFolderTest::WriteFile(const char* name, const std::vector<std::uint8_t>& bytes) const
{
    std::ofstream out(m_folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good());
}

std::vector<std::uint8_t> CTempFolderTest::ReadFile(const char* name) const
{
    std::ifstream in(m_folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> CTempFolderTest::Entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace zantrel::test
