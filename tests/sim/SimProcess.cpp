/*
 * Runs the simulator as a child process and hands back its exit status and printed text, with the
 * folder and file helpers that takes. RunSim writes the input to a file, starts the child with its
 * three standard streams on files, waits for it to end and only then reads the output. With files
 * instead of pipes, a child that prints a lot cannot block on a full pipe while the parent waits.
 */
#include "SimProcess.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/TemporaryFolder.h"
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zantrel::test {

namespace fs = std::filesystem;

CTempDir::CTempDir()
{
    m_path = MakeTemporaryFolder("zantrel-sim-test");
}

CTempDir::~CTempDir()
{
    std::error_code ignored;
    // With an error_code a failed removal is reported in the variable; an exception leaving a
    // destructor would end the whole test run.
    fs::remove_all(m_path, ignored);
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A missing or empty file inserts no characters, which sets the fail bit of text and leaves
    // the result an empty string.
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

CProcessResult RunSim(const std::vector<std::string>& args, const fs::path& workDir, const std::string& input)
{
    // The streams go through files of their own folder, so that the working folder
    // holds only what the simulator writes there.
    CTempDir streams;
    const fs::path in = streams.Path() / "in", out = streams.Path() / "out", err = streams.Path() / "err";
    WriteText(in, input);

    std::vector<std::string> argv{ZANTREL_SIM_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    // These point into the strings of argv, so argv must not change before the spawn.
    std::vector<char*> pointers;
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child carries out the actions in the order they were added: the streams are open before
    // its folder changes, and the parent's own folder stays as it was.
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + argv[0]);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    CProcessResult result;
    // WEXITSTATUS has a meaning only after a normal exit; a child ended by a signal gives -1,
    // outside the 0 to 255 of real statuses.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadText(out);
    result.err = ReadText(err);
    return result;
}

} // namespace zantrel::test
