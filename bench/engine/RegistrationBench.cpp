#include <benchmark/benchmark.h>

#include "GameCore/startup/GameStartUp.h"

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

// Every exception thrown in this program passes through here on its way to the C++ runtime's own.
namespace {
std::uint64_t thrownExceptions = 0;
}

extern "C" [[noreturn]] void __cxa_throw(void* exception, void* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, void*, void (*)(void*));
    static const auto runtimeThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    ++thrownExceptions;
    runtimeThrow(exception, type, destroy);
    __builtin_unreachable();
}

namespace {

struct Measured {
    double seconds = 0;
    std::uint64_t exceptions = 0;
    // Pages first touched meanwhile (code, data, heap): most of the time in a fresh process.
    long pageFaults = 0;
};

long MinorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Registration happens once per process, as at start-up: each iteration registers everything in a
// new child process (of a parent that has registered nothing) and reports its time and the
// exceptions thrown and the page faults taken meanwhile.
Measured RegisterInChild() {
    int channel[2];
    if (pipe(channel) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const long faultsBefore = MinorPageFaults();
        const auto start = std::chrono::steady_clock::now();
        GameCore::RegisterTypes();
        const auto end = std::chrono::steady_clock::now();
        Measured measured{std::chrono::duration<double>(end - start).count(), thrownExceptions,
                          MinorPageFaults() - faultsBefore};
        const bool written = write(channel[1], &measured, sizeof measured) == sizeof measured;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    Measured measured;
    const bool read = ::read(channel[0], &measured, sizeof measured) == sizeof measured;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read ? measured : Measured{};
}

void BM_RegisterEveryModule(benchmark::State& state) {
    Measured last;
    for (auto _ : state) {
        last = RegisterInChild();
        state.SetIterationTime(last.seconds);
    }
    state.counters["exceptions"] = static_cast<double>(last.exceptions);
    state.counters["page_faults"] = static_cast<double>(last.pageFaults);
}
BENCHMARK(BM_RegisterEveryModule)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
