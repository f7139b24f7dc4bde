// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, peak memory and idle CPU of the program against an empty Qt window of the same
// client size, run alternately on the X display in DISPLAY. Prints figures; judges nothing.
// Usage: run-benchmarks PROGRAM_PROBE BASELINE_PROBE PROGRAM
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

constexpr int startupRuns = 51;
constexpr int idleSeconds = 30;
constexpr int idleRounds = 3;

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Child {
    pid_t pid = -1;
    int output = -1;
};

Child spawn(const std::vector<std::string>& command)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    Child child;
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    child.output = pipeEnds[0];
    return child;
}

struct StartUp {
    double milliseconds;
    double peakMiB;
};

StartUp startUp(const std::string& probe)
{
    const long long launched = monotonicNs();
    const Child child = spawn({probe});
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(child.output, buffer, sizeof buffer)) > 0)
        text.append(buffer, std::size_t(n));
    close(child.output);
    int status = 0;
    rusage usage{};
    wait4(child.pid, &status, 0, &usage);
    const auto at = text.find("first-paint ");
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s printed no first paint\n", probe.c_str());
        std::exit(1);
    }
    const long long painted = std::atoll(text.c_str() + at + 12);
    return {double(painted - launched) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

// Nanoseconds that a process has spent on a CPU so far, from the scheduler's own count.
long long cpuNs(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/schedstat";
    long long ns = 0;
    if (FILE* file = std::fopen(path.c_str(), "r")) {
        if (std::fscanf(file, "%lld", &ns) != 1)
            ns = 0;
        std::fclose(file);
    }
    return ns;
}

// CPU milliseconds that each window uses while it sits open for idleSeconds, once started. The
// windows sit side by side, so that whatever else the machine does in that time falls on all.
std::vector<double> idleCpuMs(const std::vector<std::vector<std::string>>& commands)
{
    std::vector<Child> children;
    for (const auto& command : commands)
        children.push_back(spawn(command));
    sleep(3); // start-up is over well before this
    std::vector<long long> before;
    for (const Child& child : children)
        before.push_back(cpuNs(child.pid));
    sleep(idleSeconds);
    std::vector<double> milliseconds;
    for (std::size_t i = 0; i < children.size(); ++i)
        milliseconds.push_back(double(cpuNs(children[i].pid) - before[i]) / 1e6);
    for (const Child& child : children) {
        kill(child.pid, SIGTERM);
        int status = 0;
        waitpid(child.pid, &status, 0);
        close(child.output);
    }
    return milliseconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: run-benchmarks PROGRAM_PROBE BASELINE_PROBE PROGRAM\n");
        return 2;
    }
    const std::string programProbe = argv[1], baselineProbe = argv[2], program = argv[3];

    std::vector<double> programMs, baselineMs, programMiB, baselineMiB;
    startUp(programProbe); // warm the file cache for both
    startUp(baselineProbe);
    for (int run = 0; run < startupRuns; ++run) {
        const StartUp p = startUp(programProbe);
        const StartUp b = startUp(baselineProbe);
        programMs.push_back(p.milliseconds);
        baselineMs.push_back(b.milliseconds);
        programMiB.push_back(p.peakMiB);
        baselineMiB.push_back(b.peakMiB);
    }
    std::printf("Start-up to first paint, median of %d runs each, alternating:\n", startupRuns);
    std::printf("  program   %7.1f ms\n  baseline  %7.1f ms\n  ratio     %7.3f\n",
                median(programMs), median(baselineMs), median(programMs) / median(baselineMs));
    std::printf("Peak resident memory at first paint, median:\n");
    std::printf("  program   %7.1f MiB\n  baseline  %7.1f MiB\n  difference %6.1f MiB\n",
                median(programMiB), median(baselineMiB), median(programMiB) - median(baselineMiB));

    std::vector<double> programIdle, baselineIdle, secondsIdle;
    for (int round = 0; round < idleRounds; ++round) {
        const std::vector<double> ms = idleCpuMs(
            {{program}, {baselineProbe, "--stay"}, {baselineProbe, "--stay", "--seconds"}});
        programIdle.push_back(ms[0]);
        baselineIdle.push_back(ms[1]);
        secondsIdle.push_back(ms[2]);
    }
    std::printf(
        "CPU time used in %d s of sitting idle, the program's clock running, median of %d:\n",
        idleSeconds, idleRounds);
    std::printf("  program   %7.2f ms\n  baseline  %7.2f ms\n  ratio     %7.3f\n",
                median(programIdle), median(baselineIdle),
                median(programIdle) / median(baselineIdle));
    // For scale: the same empty window showing the seconds in one label.
    std::printf("  baseline showing seconds %7.2f ms, program / it %5.3f\n", median(secondsIdle),
                median(programIdle) / median(secondsIdle));
    return 0;
}
