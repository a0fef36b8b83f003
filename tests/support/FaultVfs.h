#pragma once
// An SQLite file layer for tests that sits on the real one and can misbehave on purpose: kill
// the process just before its n-th write (what a power cut or kill -9 at that moment leaves),
// or answer every write with "disk full". Installed as the default for the process, so a store
// under test uses it without knowing.
#include <signal.h>
#include <sqlite3.h>

#include <cstring>

namespace test_support {

struct FaultVfs {
    // 0: never. Counting starts at install() or at resetCount().
    static inline int killBeforeWrite = 0;
    static inline bool diskFull = false;
    static inline int writes = 0;

    static void install() {
        static bool done = false;
        if (!done) {
            real() = sqlite3_vfs_find(nullptr);
            vfs() = *real();
            vfs().zName = "skyhop-fault";
            vfs().szOsFile = static_cast<int>(sizeof(File)) + real()->szOsFile;
            vfs().xOpen = open;
            sqlite3_vfs_register(&vfs(), 1);
            done = true;
        }
        writes = 0;
    }

  private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_vfs*& real() {
        static sqlite3_vfs* r = nullptr;
        return r;
    }
    static sqlite3_vfs& vfs() {
        static sqlite3_vfs v{};
        return v;
    }
    static sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    // The real layer gives files of different kinds different methods (the database locks,
    // its journals do not), so every call goes to the methods of the file it wraps.
    static const sqlite3_io_methods& under(sqlite3_file* f) { return *inner(f)->pMethods; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        File* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->real->pMethods = nullptr;
        file->base.pMethods = nullptr;
        int rc = real()->xOpen(real(), name, file->real, flags, outFlags);
        if (file->real->pMethods) file->base.pMethods = &methods();
        return rc;
    }

    static const sqlite3_io_methods& methods() {
        static const sqlite3_io_methods wrapped = [] {
            sqlite3_io_methods m{};
            m.iVersion = 3;
            m.xClose = [](sqlite3_file* f) { return under(f).xClose(inner(f)); };
            m.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
                return under(f).xRead(inner(f), p, n, o);
            };
            m.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
                ++writes;
                if (killBeforeWrite > 0 && writes >= killBeforeWrite) raise(SIGKILL);
                if (diskFull) return SQLITE_FULL;
                return under(f).xWrite(inner(f), p, n, o);
            };
            m.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return under(f).xTruncate(inner(f), n); };
            m.xSync = [](sqlite3_file* f, int fl) { return under(f).xSync(inner(f), fl); };
            m.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return under(f).xFileSize(inner(f), n); };
            m.xLock = [](sqlite3_file* f, int l) { return under(f).xLock(inner(f), l); };
            m.xUnlock = [](sqlite3_file* f, int l) { return under(f).xUnlock(inner(f), l); };
            m.xCheckReservedLock = [](sqlite3_file* f, int* o) {
                return under(f).xCheckReservedLock(inner(f), o);
            };
            m.xFileControl = [](sqlite3_file* f, int op, void* a) {
                return under(f).xFileControl(inner(f), op, a);
            };
            m.xSectorSize = [](sqlite3_file* f) { return under(f).xSectorSize(inner(f)); };
            m.xDeviceCharacteristics = [](sqlite3_file* f) {
                return under(f).xDeviceCharacteristics(inner(f));
            };
            m.xShmMap = [](sqlite3_file* f, int pg, int sz, int ext, void volatile** p) {
                return under(f).iVersion >= 2 && under(f).xShmMap ? under(f).xShmMap(inner(f), pg, sz, ext, p)
                                                                  : SQLITE_IOERR;
            };
            m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
                return under(f).iVersion >= 2 && under(f).xShmLock ? under(f).xShmLock(inner(f), o, n, fl)
                                                                   : SQLITE_IOERR;
            };
            m.xShmBarrier = [](sqlite3_file* f) {
                if (under(f).iVersion >= 2 && under(f).xShmBarrier) under(f).xShmBarrier(inner(f));
            };
            m.xShmUnmap = [](sqlite3_file* f, int d) {
                return under(f).iVersion >= 2 && under(f).xShmUnmap ? under(f).xShmUnmap(inner(f), d)
                                                                    : SQLITE_OK;
            };
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
                if (under(f).iVersion >= 3 && under(f).xFetch) return under(f).xFetch(inner(f), o, n, p);
                *p = nullptr;
                return SQLITE_OK;
            };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
                return under(f).iVersion >= 3 && under(f).xUnfetch ? under(f).xUnfetch(inner(f), o, p)
                                                                   : SQLITE_OK;
            };
            return m;
        }();
        return wrapped;
    }
};

} // namespace test_support
