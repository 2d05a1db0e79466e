/*
 * Forks a program with its standard output on a pipe, then gathers whole lines from that pipe
 * until end of file or a deadline. The constructor leaves the child's id and the pipe's read end
 * for RunFor, which polls, hands each batch to ReadAvailable and finally reaps the child through
 * Wait. RunFor can be called once per object, because Wait clears pid_. The destructor kills and
 * reaps a child only if nobody has waited for it yet.
 */
#include "ChildGame.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace crashtest {

namespace {

std::runtime_error SystemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

ChildGame::ChildGame(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& errors) {
    int pipeEnds[2];
    // The copies dup2 makes lack O_CLOEXEC, so the game keeps just those two. Without the flag, a
    // game forked by another lane could inherit this write end and hold back end of file here.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw SystemError("cannot make a pipe");
    }
    const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (errorFile == -1) {
        throw SystemError("cannot write " + errors.string());
    }
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    started_ = std::chrono::steady_clock::now();
    pid_ = ::fork();
    if (pid_ == -1) {
        throw SystemError("cannot start " + program.string());
    }
    if (pid_ == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(errorFile, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    ::close(errorFile);
    output_ = pipeEnds[0];
}

ChildGame::~ChildGame() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        Wait();
    }
    if (output_ != -1) {
        ::close(output_);
    }
}

ChildGame::Ending ChildGame::RunFor(std::chrono::microseconds killAfter) {
    Ending ending;
    std::string pending;
    bool ended = false;
    const auto deadline = started_ + killAfter;
    while (!ended) {
        const auto left =
            std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        // The time left is worked out anew each turn, so an interrupted poll does not extend the
        // deadline; 2.5 s left gives 2 s and 500,000,000 ns.
        const timespec wait{static_cast<time_t>(left.count() / 1'000'000'000),
                            static_cast<long>(left.count() % 1'000'000'000)};
        pollfd ready{output_, POLLIN, 0};
        if (::ppoll(&ready, 1, &wait, nullptr) > 0) {
            ReadAvailable(pending, ending.lines, ended);
        }
    }
    if (!ended) {
        ::kill(pid_, SIGKILL);
        // What the game wrote before it died is still in the pipe.
        while (!ended) {
            ReadAvailable(pending, ending.lines, ended);
        }
    }
    const int status = Wait();
    // The wait status decides, not the deadline: a game that exited just before the kill still
    // reports its own exit code. Another signal counts as an exit, so SIGSEGV (11) gives 139.
    ending.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!ending.killed) {
        ending.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return ending;
}

void ChildGame::ReadAvailable(std::string& pending, std::vector<std::string>& lines, bool& ended) {
    std::array<char, 65536> buffer{};
    const ssize_t count = ::read(output_, buffer.data(), buffer.size());
    // Zero is end of file; an interrupted read leaves `ended` false and is tried again by the
    // caller.
    if (count <= 0) {
        ended = count == 0 || errno != EINTR;
        return;
    }
    pending.append(buffer.data(), static_cast<std::size_t>(count));
    // "a\nb\nc" yields the lines a and b and leaves c pending. A last line without its newline
    // never reaches `lines`, so callers do not see one cut short by the kill.
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
        lines.push_back(pending.substr(0, end));
        pending.erase(0, end + 1);
    }
}

int ChildGame::Wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) == -1 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
}

}  // namespace crashtest
