// The jobs of the reference workload as a user runs them, each beside its floor in the same
// run, with the ratio printed: the chart, the BOOK (RIN 1, every generation, index on) and the
// text sheets of every family, against reading the four PAF files and writing the job's bytes
// (with a process start); one text sheet against starting a process (/bin/true). Each job is
// the built treeloom started as its own process, so the bytes it read (read_KB, from the
// kernel's count), the bytes of the PAF files it held mapped instead of reading them
// (mapped_KB) and its peak memory (peak_KB) are its own. The peak is the kernel's
// high-water mark of the job's resident memory (VmHWM), read in one more run of the job that is
// traced only to be stopped as it exits (and at each munmap, for mapped_KB): the peak a parent gets from wait4 (ru_maxrss) is at
// least the parent's own size, a child's high-water mark being carried over from the process
// it was started from. The database is a converted reference database (the workload
// generator's 30,000 persons) named by TREELOOM_REFERENCE_PAF; skipped when that is unset.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace treeloom {
namespace {

using Clock = std::chrono::steady_clock;

struct ProcessRun {
  double seconds = 0;
  double readKilobytes = 0;
};

// The number after key in a /proc file of "key: value" lines, or 0.
long long ProcValue(const std::string& path, const std::string& key) {
  std::ifstream file(path);
  for (std::string word; file >> word;) {
    if (word == key) {
      long long value = 0;
      file >> value;
      return value;
    }
  }
  return 0;
}

// Starts program with arguments (standard output and error to /dev/null), waits for it and
// takes its time and the bytes it read.
ProcessRun RunProcess(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ProcessRun run;
  if (spawned != 0) return run;
  // The child is left unreaped for a moment, so that its count of bytes read can be taken.
  siginfo_t info{};
  waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.readKilobytes =
      static_cast<double>(ProcValue("/proc/" + std::to_string(pid) + "/io", "rchar:")) / 1024;
  int status = 0;
  waitpid(pid, &status, 0);
  return run;
}

// The resident kilobytes of each mapping of a PAF file (a ".DAT" path) in the smaps of pid, by
// the mapping's start, kept where larger than what is already in held.
void KeepDatabasePagesHeld(pid_t pid, std::map<std::string, long long>& held) {
  std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
  std::string start;
  for (std::string line; std::getline(smaps, line);) {
    if (line.empty()) continue;
    if (std::isxdigit(static_cast<unsigned char>(line.front())) && line.find('-') != line.npos &&
        line.find(':') > line.find(' ')) {
      // A mapping's first line: "start-end perms offset dev inode path".
      const bool database = line.size() > 4 && line.ends_with(".DAT");
      start = database ? line.substr(0, line.find('-')) : std::string();
      continue;
    }
    if (!start.empty() && line.starts_with("Rss:")) {
      const long long kilobytes = std::atoll(line.c_str() + 4);
      held[start] = std::max(held[start], kilobytes);
    }
  }
}

struct TracedRun {
  double peakKilobytes = 0;  // VmHWM
  // The PAF files' bytes the run held mapped, each mapping at its largest (taken as the run
  // gives a mapping back, and at its end): what it read of the files without reading them.
  double mappedKilobytes = 0;
};

// One run of program with arguments traced (zeros when it could not be): the child is stopped
// as it exits, while its memory is there, and at each munmap it asks for.
TracedRun TraceRun(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  TracedRun run;
  std::map<std::string, long long> held;
  // The first stop is the exec's; from there on the exit stops too, and each system call's
  // entry and return.
  if (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
             PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL | PTRACE_O_TRACESYSGOOD);
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr);
  }
  while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
    int pass = WSTOPSIG(status);
    if (pass == (SIGTRAP | 0x80)) {
      user_regs_struct registers{};
      ::ptrace(PTRACE_GETREGS, pid, nullptr, &registers);
      if (registers.orig_rax == SYS_munmap) KeepDatabasePagesHeld(pid, held);
      pass = 0;
    } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      run.peakKilobytes =
          static_cast<double>(ProcValue("/proc/" + std::to_string(pid) + "/status", "VmHWM:"));
      KeepDatabasePagesHeld(pid, held);
      pass = 0;
    }
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(pass)));
  }
  for (const auto& [start, kilobytes] : held) run.mappedKilobytes += static_cast<double>(kilobytes);
  return run;
}

// The floor of a job that writes bytes bytes: the four PAF files read whole and that many
// bytes written to a file, in this process.
double ReadAndWriteSeconds(const std::string& pafDirectory, std::uintmax_t bytes,
                           const std::string& outPath) {
  const Clock::time_point start = Clock::now();
  std::vector<char> buffer(1 << 16);
  for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT", "NOTES2.DAT"}) {
    const int fd = ::open((pafDirectory + "/" + name).c_str(), O_RDONLY);
    if (fd < 0) continue;
    while (::read(fd, buffer.data(), buffer.size()) > 0) {
    }
    ::close(fd);
  }
  const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::fill(buffer.begin(), buffer.end(), 'x');
  for (std::uintmax_t left = bytes; left > 0;) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uintmax_t>(left, buffer.size()));
    if (::write(out, buffer.data(), n) <= 0) break;
    left -= n;
  }
  ::close(out);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// One job: its arguments after "treeloom report"; sheet: the floor is a process start alone.
void RunJob(benchmark::State& state, const std::vector<std::string>& job, bool sheet) {
  const char* directory = std::getenv("TREELOOM_REFERENCE_PAF");
  if (directory == nullptr) {
    state.SkipWithError("TREELOOM_REFERENCE_PAF names no converted reference database");
    return;
  }
  testing::TempDir dir;
  const std::string out = dir.File("out.txt");
  std::vector<std::string> arguments = {TREELOOM_EXECUTABLE, "report"};
  arguments.insert(arguments.end(), job.begin(), job.end());
  for (const char* a : {"--config", "", "--data", "", "--set", "Print Index=Y", "--out", ""}) {
    arguments.push_back(a);
  }
  const std::size_t n = arguments.size();
  arguments[n - 7] = dir.File("TREELOOM.INI");
  arguments[n - 5] = std::string(directory) + "/";
  arguments[n - 1] = out;

  std::vector<double> jobs, floors;
  ProcessRun last;
  for (auto _ : state) {
    last = RunProcess(arguments);
    jobs.push_back(last.seconds);
    const std::uintmax_t bytes = std::filesystem::file_size(out);
    double floor = RunProcess({"/bin/true"}).seconds;
    if (!sheet) floor += ReadAndWriteSeconds(directory, bytes, dir.File("floor.txt"));
    floors.push_back(floor);
    state.SetIterationTime(last.seconds);
  }
  const double job_s = Median(jobs), floor_s = Median(floors);
  state.counters["job_ms"] = job_s * 1000;
  state.counters["floor_ms"] = floor_s * 1000;
  if (sheet) {
    state.counters["above_floor_ms"] = (job_s - floor_s) * 1000;
  } else {
    state.counters["x_floor"] = floor_s > 0 ? job_s / floor_s : 0;
  }
  const TracedRun traced = TraceRun(arguments);
  state.counters["read_KB"] = last.readKilobytes;
  state.counters["mapped_KB"] = traced.mappedKilobytes;
  state.counters["peak_KB"] = traced.peakKilobytes;
  state.counters["out_KB"] = static_cast<double>(std::filesystem::file_size(out)) / 1024;
}

void BM_ReferenceChartWithIndex(benchmark::State& state) {
  RunJob(state, {"chart", "--rin", "1", "--marriage", "1", "--generations", "30"}, false);
}
void BM_ReferenceBookWithIndex(benchmark::State& state) {
  RunJob(state, {"book", "--rin", "1", "--marriage", "1", "--generations", "99"}, false);
}
void BM_ReferenceOneTextSheet(benchmark::State& state) {
  RunJob(state, {"text", "--rin", "1", "--marriage", "1"}, true);
}
void BM_ReferenceTextSheetsOfAllFamilies(benchmark::State& state) {
  RunJob(state, {"text", "--all"}, false);
}
BENCHMARK(BM_ReferenceChartWithIndex)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceBookWithIndex)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceOneTextSheet)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceTextSheetsOfAllFamilies)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace treeloom
