/*
 * Runs a child process with its output and errors on two pipes, and waits for it by looking again
 * and again. The constructor forks, and the child's half goes through Become, which doesn't
 * return. Afterwards Poll does the work for Out, Await and Finish: it collects the exit status
 * once and moves what the pipes hold into Printed. Since waiting polls on each turn, a talkative
 * child can't stay stuck on a full pipe.
 */
#include "tests/end_to_end/driver/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/format.h"
#include "tests/support/temp_folder.h"

using namespace std::chrono_literals;

namespace {

// Only a hang waits this long, and a render under the sanitizers on a busy machine has to fit.
constexpr auto Patience = 4min;

[[noreturn]] void Become(const std::string& program, Arguments& arguments, const std::string& folder,
                         const Environment& environment) {
    // This setting survives exec, so it still binds the program that the child becomes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const auto& [name, value] : environment)
        value ? setenv(name.c_str(), value->c_str(), /*overwrite=*/true) : unsetenv(name.c_str());

    // Inserted before any pointer is taken, since an insertion moves the strings that argv points
    // into.
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // A relative program such as "./plexara" is found in the new folder, as chdir comes first.
    // execvp returns only when it fails.
    if (chdir(folder.c_str()) == 0) execvp(argv[0], argv.data());
    std::perror(argv[0]);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for " + what);
        std::this_thread::sleep_for(1ms);
    }
}

Process::Process(const std::string& program, Arguments arguments, const std::string& folder,
                 const Environment& environment) {
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0 || (Pid = fork()) < 0)
        throw std::runtime_error("can't start " + program);
    if (Pid == 0) {
        // The copies lack O_CLOEXEC, so they outlive exec while the four original ends close.
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        Become(program, arguments, folder, environment);
    }
    for (int writing : {out[1], err[1]}) close(writing);
    Pipes = {out[0], err[0]};
    for (int pipe : Pipes) fcntl(pipe, F_SETFL, O_NONBLOCK);
}

Process::~Process() {
    if (!Status) {
        kill(Pid, SIGKILL);
        waitpid(Pid, nullptr, 0);
    }
    for (int pipe : Pipes) close(pipe);
}

bool Process::Poll() {
    // Looking for the end comes before reading, so that once this reports an ended child, its last
    // output is in Printed. An exit with 7 is kept as 7, a death by SIGTERM as -15.
    if (int status; !Status && waitpid(Pid, &status, WNOHANG) == Pid)
        Status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);

    char buffer[BUFSIZ];
    // After StopReading the first pipe is -1, where read fails at once and the loop moves on.
    for (int k = 0; k < std::ssize(Pipes); ++k)
        for (ssize_t size; (size = read(Pipes[k], buffer, sizeof buffer)) > 0;)
            Printed[k].append(buffer, size);
    return !Status;
}

const std::string& Process::Out() {
    Poll();
    return Printed[0];
}

void Process::StopReading() { close(std::exchange(Pipes[0], -1)); }

std::string Process::Proc(const std::string& name) const {
    return FileContents(Format("/proc/%d/%s", Pid, name.c_str()));
}

long Process::StatusField(const std::string& label) const {
    // The newline keeps "voluntary_ctxt_switches" from matching inside
    // "nonvoluntary_ctxt_switches".
    const std::string status = Proc("status"), heading = '\n' + label + ':';
    return std::stol(status.substr(status.find(heading) + heading.size()));
}

void Process::Await(const std::string& what, const std::function<bool()>& condition) {
    WaitUntil(what, [&] {
        if (Poll()) return condition();
        throw std::runtime_error(
            Format("ended with status %d before %s:\n%s", *Status, what.c_str(), Printed[1].c_str()));
    });
}

Outcome Process::Finish() {
    WaitUntil("a process to end", [&] { return !Poll(); });
    return {*Status, Printed[0], Printed[1]};
}
