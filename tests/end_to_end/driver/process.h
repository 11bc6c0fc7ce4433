// A child process whose output comes through pipes, and waiting for things that other processes do.
#pragma once

#include <sys/types.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using Arguments = std::vector<std::string>;
/// Changes to the environment. A variable without a value is removed.
using Environment = std::map<std::string, std::optional<std::string>>;

/// Returns as soon as `condition` holds. Throws, naming `what`, if that takes minutes.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);

/// How a process ended, and all that it printed.
struct Outcome {
    int Status;  ///< The exit status, or minus the signal that ended it.
    std::string Out, Err;

    bool operator==(const Outcome&) const = default;
};

/// The child is killed when this goes, or when the parent dies.
class Process {
public:
    Process(const std::string& program, Arguments arguments, const std::string& folder = ".",
            const Environment& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t ID() const { return Pid; }
    /// What has come through the pipe so far.
    const std::string& Out();
    /// Closes that pipe, as `head` does when it has read enough.
    void StopReading();
    /// One of the kernel's files about the process, such as "maps".
    std::string Proc(const std::string& name) const;
    /// How often its main thread has gone to sleep.
    long Sleeps() const { return StatusField("voluntary_ctxt_switches"); }
    double PeakMegabytes() const { return StatusField("VmHWM") / 1024.0; }

    /// Like WaitUntil, but throws at once, with the child's last words, if the child ends.
    void Await(const std::string& what, const std::function<bool()>& condition);
    Outcome Finish();

private:
    /// Empties the pipes, and looks whether the child still runs.
    bool Poll();
    /// The number after `label` in the kernel's "status" file.
    long StatusField(const std::string& label) const;

    pid_t Pid;
    std::array<int, 2> Pipes;
    std::array<std::string, 2> Printed;
    std::optional<int> Status;
};
