// Runs a program N times and prints the best wall time and the best CPU time (user + system,
// from the kernel's accounting of the child, to the microsecond) of the runs:
//   bench_process_clock N PROGRAM ARGS...
// Every "{dir}" among the arguments is a fresh empty folder for that run, removed after it. The
// last run's standard output is passed through (the program's own result lines); standard error
// is dropped. The last line is "wall_ms=W cpu_ms=C runs=N". Exit status: the last run's.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

double ms(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_process_clock N PROGRAM ARGS...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    if (runs < 1) return 2;
    double bestWall = 1e30, bestCpu = 1e30;
    int status = 0;
    for (int r = 0; r < runs; ++r) {
        char dirTemplate[] = "/tmp/bench-process-XXXXXX";
        const char* dir = mkdtemp(dirTemplate);
        if (!dir) return 2;
        std::vector<std::string> args;
        for (int i = 2; i < argc; ++i)
            args.emplace_back(std::string(argv[i]) == "{dir}" ? std::string(dir) : std::string(argv[i]));
        std::vector<char*> cargs;
        for (std::string& a : args)
            cargs.push_back(a.data());
        cargs.push_back(nullptr);
        const bool last = r == runs - 1;
        const auto t0 = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, 2);
                if (!last) dup2(null, 1);
            }
            execvp(cargs[0], cargs.data());
            _exit(127);
        }
        if (pid < 0) return 2;
        rusage use{};
        if (wait4(pid, &status, 0, &use) != pid) return 2;
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = ms(use.ru_utime) + ms(use.ru_stime);
        bestWall = std::min(bestWall, wall);
        bestCpu = std::min(bestCpu, cpu);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::fflush(stdout);
    std::printf("wall_ms=%.1f cpu_ms=%.1f runs=%d\n", bestWall, bestCpu, runs);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
