#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zantrel::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class CTempDir {
  public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

struct CProcessResult {
    int exitCode = -1; // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// Runs the built zantrel-sim with the arguments in the given working folder,
// feeding it the input text and collecting what it prints.
CProcessResult RunSim(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                      const std::string& input = {});

std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& text);

} // namespace zantrel::test
