/*
 * Runs the bakers' jobs and keeps their results in a cache, under a hash of what they were made
 * from. For each baker the `Oven` plans the jobs, works out their keys on several threads, cooks
 * those whose result is not in the cache and links the files into the baked folder. Failures are
 * collected and not thrown, so one bad source doesn't hide the next. `RunProgram` is for jobs that
 * need an outside tool.
 */
#include "bake/Baker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/Text.h"

namespace Velmora::Bake {
namespace {

namespace fs = std::filesystem;

// Starts no more threads than there is work, and at least one if there is any, since the number of
// cores may be reported as 0. The threads take the next index from a shared counter and are joined
// when the vector goes, before the counter does. An exception that left `work` would end the
// program, so `work` has to catch its own.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads;
    for (size_t t = 0; t < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())); ++t)
        threads.emplace_back([&] {
            for (size_t i = next++; i < count; i = next++) work(i);
        });
}

// Hashes file names and contents but not folders, so renaming a file changes the key and moving it
// does not. The order of the files counts.
std::uint64_t HashFiles(const std::vector<Path>& files, std::uint64_t seed) {
    for (const Path& file : files) {
        const std::uint64_t bytes = std::hash<std::string>()(ReadFile(file));
        seed = StableHash(fmt::format("{} {}", file.filename().string(), bytes), seed);
    }
    return seed;
}

class Oven {
public:
    explicit Oven(const Folders& folders) : _folders(folders) {}

    void Run(const Baker& baker) {
        try {
            const std::vector<Job> jobs = baker.plan(_folders);
            // The baker's own files go into the key of each of its jobs, so a change to its code
            // bakes them again.
            const auto code =
                HashFiles(ListFiles(_folders.project / "tools/bake" / baker.name), StableHash(baker.name));
            InParallel(jobs.size(), [&](size_t i) { Run(baker, jobs[i], code); });
        } catch (const std::exception& error) {
            // Mostly a plan that failed. No lock is needed, as no worker is running by now.
            failures.emplace_back(error.what());
        }
    }

    void RemoveLeftovers() const {
        for (const Path& file : ListFiles(_folders.baked))
            if (!_published.contains(file)) fs::remove(file);
    }

    std::vector<std::string> failures;

private:
    void Run(const Baker& baker, const Job& job, std::uint64_t code) {
        try {
            const std::uint64_t key = HashFiles(job.inputs, StableHash(job.name + '\n' + job.settings, code));
            const Path result = _folders.cache / fmt::format("{:016x}", key);
            if (!fs::exists(result)) {
                Cook(job, result);
                fmt::print("Baked {} {}\n", baker.name, job.name);
                std::fflush(stdout);
            }
            Publish(result);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(_mutex);
            failures.push_back(fmt::format("{} (while baking {} {})", error.what(), baker.name, job.name));
        }
    }

    // A result gets its name only when it is whole, so an interrupted bake leaves nothing that looks finished.
    static void Cook(const Job& job, const Path& result) {
        // The process number keeps builds that share the cache out of each other's way. Renaming
        // fails if another build has already put its files there; its result comes from the same
        // key, so this one is dropped.
        const Path unfinished = fmt::format("{}.{}", result.string(), getpid());
        fs::remove_all(unfinished);
        fs::create_directories(unfinished);
        job.run(unfinished);
        std::error_code anotherBuildWasFirst;
        fs::rename(unfinished, result, anotherBuildWasFirst);
        if (anotherBuildWasFirst) fs::remove_all(unfinished);
    }

    void Publish(const Path& result) {
        for (const Path& file : ListFiles(result)) {
            const Path target = _folders.baked / file.lexically_relative(result);
            {
                // The lock guards only the set. The file work below can run unlocked because a
                // target is let through once.
                const std::scoped_lock lock(_mutex);
                if (!_published.insert(target).second) throw Error("{}: two sources make it", target.string());
            }
            std::error_code error;
            // True if the target is already a link to this result; a missing target gives false
            // and goes on. An old target is removed first, since linking can't replace it and
            // writing into it could change a cached file. Where linking fails, for instance across
            // file systems, the file is copied.
            if (fs::equivalent(file, target, error)) continue;
            fs::create_directories(target.parent_path());
            fs::remove(target);
            fs::create_hard_link(file, target, error);
            if (error) fs::copy_file(file, target);
        }
    }

    const Folders& _folders;
    std::mutex _mutex;
    std::set<Path> _published;
};

}  // namespace

std::vector<std::string> RunBakers(const std::vector<Baker>& bakers, const Folders& folders) {
    Oven oven(folders);
    for (const Baker& baker : bakers) oven.Run(baker);
    // After a failure the published set has gaps, and removing what is not in it would delete good
    // files of an earlier bake.
    if (oven.failures.empty()) oven.RemoveLeftovers();
    return oven.failures;
}

std::string RunProgram(const std::vector<std::string>& arguments) {
    // The system wants a list of pointers that ends in null. They point into `arguments`, which
    // must hold at least the program's name.
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);

    const TemporaryFolder folder;
    const Path transcript = folder.Location() / "printed";
    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_addopen(&redirect, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The output goes to a file and not a pipe, so nothing has to read along while the program
    // runs. Errors join it in the next step, which must come after this one.
    posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, transcript.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&redirect, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const bool started = posix_spawnp(&process, words[0], &redirect, nullptr, words.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&redirect);
    if (!started) throw Error("{} is not installed; ./run.sh installs it", arguments[0]);

    int status = 0;
    waitpid(process, &status, 0);
    std::string printed = ReadFile(transcript);
    // Zero means that the program ended by itself with exit code 0; a signal gives another value
    // and counts as failure.
    if (status != 0) throw Error("{} failed: {}", fmt::join(arguments, " "), Trim(printed));
    return printed;
}

}  // namespace Velmora::Bake
