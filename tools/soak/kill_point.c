/* Preloaded into the game, this counts the calls that change a file under one folder (a write, a flush to the disk,
 * a rename, a removal, a truncation, or an open that creates or truncates) and kills the game with SIGKILL just before
 * the Nth of them, so that a crash can be tried at every single step by which the game saves.
 *
 *   KILL_POINT_FOLDER  the folder whose files count (the game's data folder), as an absolute path
 *   KILL_POINT_AT      N, the call before which the game dies; 0 or unset counts only
 *   KILL_POINT_COUNT   a file to which the number of calls counted is written when the game ends by itself
 *
 * Its log does not count: the game replaces it at each start, and it holds nothing that a player keeps. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#define KILL_POINT_MAX_FDS 4096

static char folder[PATH_MAX];
static size_t folderLength;
static long killAt;
static atomic_long counted;
/* The descriptors open on files of the folder. */
static atomic_bool watched[KILL_POINT_MAX_FDS];

__attribute__((destructor)) static void Report(void) {
    const char* file = getenv("KILL_POINT_COUNT");
    if (!file) return;
    FILE* out = fopen(file, "w");
    if (!out) return;
    fprintf(out, "%ld\n", atomic_load(&counted));
    fclose(out);
}

/* A server ends only when it is told to, and is counted as it ends so. */
static void ReportAndEnd(int signal) {
    Report();
    _exit(128 + signal);
}

__attribute__((constructor)) static void Setup(void) {
    const char* given = getenv("KILL_POINT_FOLDER");
    const char* at = getenv("KILL_POINT_AT");
    if (given && realpath(given, folder)) folderLength = strlen(folder);
    killAt = at ? atol(at) : 0;
    if (getenv("KILL_POINT_COUNT")) signal(SIGTERM, ReportAndEnd);
}

static void* Next(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

/* Whether a path names something inside the folder. A file that does not exist yet is judged by its folder. */
static int IsWatched(int dirFd, const char* path) {
    if (!folderLength || !path) return 0;
    char joined[2 * PATH_MAX], resolved[PATH_MAX];
    if (path[0] != '/') {
        char base[PATH_MAX];
        if (dirFd == AT_FDCWD) {
            if (!getcwd(base, sizeof base)) return 0;
        } else {
            char link[64];
            snprintf(link, sizeof link, "/proc/self/fd/%d", dirFd);
            ssize_t length = readlink(link, base, sizeof base - 1);
            if (length < 0) return 0;
            base[length] = 0;
        }
        snprintf(joined, sizeof joined, "%s/%s", base, path);
        path = joined;
    }
    if (!realpath(path, resolved)) {
        char parent[2 * PATH_MAX];
        snprintf(parent, sizeof parent, "%s", path);
        char* slash = strrchr(parent, '/');
        if (!slash) return 0;
        *slash = 0;
        if (!realpath(parent[0] ? parent : "/", resolved)) return 0;
        strncat(resolved, "/", sizeof resolved - strlen(resolved) - 1);
        strncat(resolved, slash + 1, sizeof resolved - strlen(resolved) - 1);
    }
    if (strncmp(resolved, folder, folderLength) != 0) return 0;
    if (resolved[folderLength] != '/' && resolved[folderLength] != 0) return 0;
    const char* name = strrchr(resolved, '/') + 1;
    return strcmp(name, "glitzway.log") != 0;
}

static int IsWatchedFd(int fd) {
    return fd >= 0 && fd < KILL_POINT_MAX_FDS && atomic_load(&watched[fd]);
}

static void Count(void) {
    long number = atomic_fetch_add(&counted, 1) + 1;
    if (killAt > 0 && number == killAt) kill(getpid(), SIGKILL);
}

static void Remember(int fd, int isWatched) {
    if (fd >= 0 && fd < KILL_POINT_MAX_FDS) atomic_store(&watched[fd], isWatched);
}

static int OpenAt(const char* symbol, int dirFd, const char* path, int flags, mode_t mode) {
    int isWatched = IsWatched(dirFd, path);
    if (isWatched && (flags & (O_CREAT | O_TRUNC))) Count();
    int fd;
    if (dirFd == AT_FDCWD && strncmp(symbol, "open", 4) == 0 && symbol[4] != 'a') {
        int (*real)(const char*, int, ...) = Next(symbol);
        fd = real(path, flags, mode);
    } else {
        int (*real)(int, const char*, int, ...) = Next(symbol);
        fd = real(dirFd, path, flags, mode);
    }
    Remember(fd, isWatched);
    return fd;
}

#define MODE_OF(flags)                       \
    mode_t mode = 0;                         \
    if ((flags) & (O_CREAT | __O_TMPFILE)) { \
        va_list arguments;                   \
        va_start(arguments, flags);          \
        mode = va_arg(arguments, mode_t);    \
        va_end(arguments);                   \
    }

int open(const char* path, int flags, ...) {
    MODE_OF(flags);
    return OpenAt("open", AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    MODE_OF(flags);
    return OpenAt("open64", AT_FDCWD, path, flags, mode);
}

int openat(int dirFd, const char* path, int flags, ...) {
    MODE_OF(flags);
    return OpenAt("openat", dirFd, path, flags, mode);
}

int openat64(int dirFd, const char* path, int flags, ...) {
    MODE_OF(flags);
    return OpenAt("openat64", dirFd, path, flags, mode);
}

int creat(const char* path, mode_t mode) {
    return open(path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int creat64(const char* path, mode_t mode) {
    return open64(path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int close(int fd) {
    static int (*real)(int);
    if (!real) real = Next("close");
    Remember(fd, 0);
    return real(fd);
}

#define ON_FD(returns, name, parameters, arguments) \
    returns name parameters {                       \
        static returns(*real) parameters;           \
        if (!real) real = Next(#name);              \
        if (IsWatchedFd(fd)) Count();               \
        return real arguments;                      \
    }

ON_FD(ssize_t, write, (int fd, const void* bytes, size_t size), (fd, bytes, size))
ON_FD(ssize_t, pwrite, (int fd, const void* bytes, size_t size, off_t at), (fd, bytes, size, at))
ON_FD(ssize_t, pwrite64, (int fd, const void* bytes, size_t size, off64_t at), (fd, bytes, size, at))
ON_FD(ssize_t, writev, (int fd, const struct iovec* parts, int count), (fd, parts, count))
ON_FD(ssize_t, pwritev, (int fd, const struct iovec* parts, int count, off_t at), (fd, parts, count, at))
ON_FD(int, fsync, (int fd), (fd))
ON_FD(int, fdatasync, (int fd), (fd))
ON_FD(int, ftruncate, (int fd, off_t size), (fd, size))
ON_FD(int, ftruncate64, (int fd, off64_t size), (fd, size))

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (!real) real = Next("rename");
    if (IsWatched(AT_FDCWD, from) || IsWatched(AT_FDCWD, to)) Count();
    return real(from, to);
}

int renameat(int fromFd, const char* from, int toFd, const char* to) {
    static int (*real)(int, const char*, int, const char*);
    if (!real) real = Next("renameat");
    if (IsWatched(fromFd, from) || IsWatched(toFd, to)) Count();
    return real(fromFd, from, toFd, to);
}

int renameat2(int fromFd, const char* from, int toFd, const char* to, unsigned flags) {
    static int (*real)(int, const char*, int, const char*, unsigned);
    if (!real) real = Next("renameat2");
    if (IsWatched(fromFd, from) || IsWatched(toFd, to)) Count();
    return real(fromFd, from, toFd, to, flags);
}

int unlink(const char* path) {
    static int (*real)(const char*);
    if (!real) real = Next("unlink");
    if (IsWatched(AT_FDCWD, path)) Count();
    return real(path);
}

int unlinkat(int dirFd, const char* path, int flags) {
    static int (*real)(int, const char*, int);
    if (!real) real = Next("unlinkat");
    if (IsWatched(dirFd, path)) Count();
    return real(dirFd, path, flags);
}

int remove(const char* path) {
    static int (*real)(const char*);
    if (!real) real = Next("remove");
    if (IsWatched(AT_FDCWD, path)) Count();
    return real(path);
}
