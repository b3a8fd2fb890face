/*
 * Measures what one dispatch, or one subscribe and removal, costs on TheSignal and on a hub
 * signal, with sigc++ signals and a plain loop over std::function beside them. The dispatch cases
 * build their subscribers first, then create an AllocationsPerIteration over the benchmark state,
 * and only then enter the timed loop, which holds nothing but the dispatch. Handlers add the value
 * to a sum that is handed to DoNotOptimize afterwards, so their work has a visible result. The
 * subscribe cases time adding and removing together.
 */
#include "bench/support/AllocationsPerIteration.h"
#include "foundation/signals/SignalHub.h"
#include "foundation/signals/TheSignal.h"

#include <benchmark/benchmark.h>
#include <sigc++/sigc++.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using OrvelSignals::TheSignal;

// The sigc::trackable base lets slots made by sigc::mem_fun disconnect themselves when a receiver
// is destroyed, which matters because the receivers are declared after the signal and so die
// before it.
struct Receiver : sigc::trackable {
    void OnValue(int value) { sum += value; }
    long long sum = 0;
};

void OursDispatch(benchmark::State& state) {
    TheSignal<int> signal;
    // Sized once and not grown afterwards: the subscriptions are made with the elements'
    // addresses, which a reallocation would change.
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    for (Receiver& receiver : receivers) {
        signal.On({&receiver, &Receiver::OnValue});
    }
    signal.Dispatch(1); // warm the snapshot buffer
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        signal.Dispatch(1);
    }
    benchmark::DoNotOptimize(receivers.front().sum);
}

void SigcDispatch(benchmark::State& state) {
    sigc::signal<void(int)> signal;
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    for (Receiver& receiver : receivers) {
        signal.connect(sigc::mem_fun(receiver, &Receiver::OnValue));
    }
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        signal.emit(1);
    }
    benchmark::DoNotOptimize(receivers.front().sum);
}

void OursDispatchLambda(benchmark::State& state) {
    TheSignal<int> signal;
    long long sum = 0;
    for (int index = 0; index < state.range(0); ++index) {
        // All subscribers add to one sum, so with 8 of them a Dispatch(1) raises it by 8.
        signal.On([&sum](int value) { sum += value; });
    }
    signal.Dispatch(1);
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        signal.Dispatch(1);
    }
    benchmark::DoNotOptimize(sum);
}

void SigcDispatchLambda(benchmark::State& state) {
    sigc::signal<void(int)> signal;
    long long sum = 0;
    for (int index = 0; index < state.range(0); ++index) {
        signal.connect([&sum](int value) { sum += value; });
    }
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        signal.emit(1);
    }
    benchmark::DoNotOptimize(sum);
}

// The floor: a plain loop over std::function doing the same work, with no subscription state at all.
void FunctionLoopDispatch(benchmark::State& state) {
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<void(int)>> functions;
    for (Receiver& receiver : receivers) {
        // Captures the receiver by reference, so a call goes through std::function to the same
        // OnValue that the signals call.
        functions.emplace_back([&receiver](int value) { receiver.OnValue(value); });
    }
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        for (const auto& function : functions) {
            function(1);
        }
    }
    benchmark::DoNotOptimize(receivers.front().sum);
}

void FunctionLoopDispatchLambda(benchmark::State& state) {
    long long sum = 0;
    std::vector<std::function<void(int)>> functions;
    for (int index = 0; index < state.range(0); ++index) {
        functions.emplace_back([&sum](int value) { sum += value; });
    }
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        for (const auto& function : functions) {
            function(1);
        }
    }
    benchmark::DoNotOptimize(sum);
}

void OursDispatchNoSubscribers(benchmark::State& state) {
    TheSignal<int> signal;
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        signal.Dispatch(1);
    }
}

void SigcDispatchNoSubscribers(benchmark::State& state) {
    sigc::signal<void(int)> signal;
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        signal.emit(1);
    }
}

// A hub signal nobody listens to, on a project hub with a scene hub below that has not registered it.
struct Idle : OrvelSignals::ASignal<int> {};

void OursHubDispatchNoSubscribers(benchmark::State& state) {
    OrvelSignals::SignalHub project("Project");
    // Kept in a named variable so that what CreateSub returns lives until the loop is over.
    const auto scene = project.CreateSub("Scene");
    // Looked up once, outside the loop, so only the dispatch is timed.
    Idle& signal = project.Get<Idle>();
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        signal.Dispatch(1);
    }
}

void OursSubscribeUnsubscribe(benchmark::State& state) {
    TheSignal<int> signal;
    Receiver receiver;
    for (auto _ : state) {
        // The returned handle does the removal, and since that happens in the same pass, the next
        // pass subscribes to an empty signal again.
        const auto callback = signal.On({&receiver, &Receiver::OnValue});
        callback->Off();
    }
}

void SigcSubscribeUnsubscribe(benchmark::State& state) {
    sigc::signal<void(int)> signal;
    Receiver receiver;
    for (auto _ : state) {
        sigc::connection connection = signal.connect(sigc::mem_fun(receiver, &Receiver::OnValue));
        connection.disconnect();
    }
}

// Subscribing and removing by handler with 8 subscriptions already in place.
void OursSubscribeUnsubscribeByHandler(benchmark::State& state) {
    TheSignal<int> signal;
    std::vector<Receiver> others(8);
    for (Receiver& other : others) {
        signal.On({&other, &Receiver::OnValue});
    }
    Receiver receiver;
    for (auto _ : state) {
        signal.On({&receiver, &Receiver::OnValue});
        // Names the receiver and method again instead of using a handle; only the receiver differs
        // from the eight subscriptions that stay, so the count goes from 8 to 9 and back.
        signal.Off({&receiver, &Receiver::OnValue});
    }
}

} // namespace

// The fastest of the repetitions: the least disturbed by the rest of the machine.
double Fastest(const std::vector<double>& times) {
    // The list must not be empty, since the result of min_element is dereferenced; times of 5.2,
    // 4.9 and 6.0 give 4.9.
    return *std::min_element(times.begin(), times.end());
}

// The arguments are subscriber counts, the same for each implementation so that rows compare; they
// start at 1 because the receiver cases read front().
BENCHMARK(OursDispatch)->Arg(1)->Arg(8)->Arg(64)->ComputeStatistics("min", Fastest);
BENCHMARK(SigcDispatch)->Arg(1)->Arg(8)->Arg(64)->ComputeStatistics("min", Fastest);
BENCHMARK(OursDispatchLambda)->Arg(1)->Arg(8)->Arg(64)->ComputeStatistics("min", Fastest);
BENCHMARK(SigcDispatchLambda)->Arg(1)->Arg(8)->Arg(64)->ComputeStatistics("min", Fastest);
BENCHMARK(FunctionLoopDispatch)->Arg(1)->Arg(8)->Arg(64)->ComputeStatistics("min", Fastest);
BENCHMARK(FunctionLoopDispatchLambda)->Arg(1)->Arg(8)->Arg(64)->ComputeStatistics("min", Fastest);
BENCHMARK(OursDispatchNoSubscribers)->ComputeStatistics("min", Fastest);
BENCHMARK(SigcDispatchNoSubscribers)->ComputeStatistics("min", Fastest);
BENCHMARK(OursHubDispatchNoSubscribers)->ComputeStatistics("min", Fastest);
BENCHMARK(OursSubscribeUnsubscribe)->ComputeStatistics("min", Fastest);
BENCHMARK(SigcSubscribeUnsubscribe)->ComputeStatistics("min", Fastest);
BENCHMARK(OursSubscribeUnsubscribeByHandler)->ComputeStatistics("min", Fastest);
