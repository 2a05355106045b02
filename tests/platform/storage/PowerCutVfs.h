#pragma once

#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace vekt {

/// An SQLite VFS over the system's own that remembers, per file, what was on the disk at the last xSync and the
/// writes since. Installed as the default, it lets a test cut the power: from a chosen write on, every write and
/// sync fails, and each file then goes back to its synced state plus a random part of its unsynced writes, as a
/// disk cache may have written back some and lost the rest.
class PowerCutVfs {
public:
    PowerCutVfs() : real_(sqlite3_vfs_find(nullptr)) {
        vfs_.iVersion = 1;
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.mxPathname = real_->mxPathname;
        vfs_.zName = "vekt-power-cut";
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        vfs_.xDelete = &Delete;
        vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return Real(v)->xAccess(Real(v), name, flags, out);
        };
        vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int size, char* out) {
            return Real(v)->xFullPathname(Real(v), name, size, out);
        };
        vfs_.xDlOpen = [](sqlite3_vfs* v, const char* name) { return Real(v)->xDlOpen(Real(v), name); };
        vfs_.xDlError = [](sqlite3_vfs* v, int size, char* out) { Real(v)->xDlError(Real(v), size, out); };
        vfs_.xDlSym = [](sqlite3_vfs* v, void* lib, const char* name) { return Real(v)->xDlSym(Real(v), lib, name); };
        vfs_.xDlClose = [](sqlite3_vfs* v, void* lib) { Real(v)->xDlClose(Real(v), lib); };
        vfs_.xRandomness = [](sqlite3_vfs* v, int size, char* out) { return Real(v)->xRandomness(Real(v), size, out); };
        vfs_.xSleep = [](sqlite3_vfs* v, int micro) { return Real(v)->xSleep(Real(v), micro); };
        vfs_.xCurrentTime = [](sqlite3_vfs* v, double* out) { return Real(v)->xCurrentTime(Real(v), out); };
        vfs_.xGetLastError = [](sqlite3_vfs* v, int size, char* out) {
            return Real(v)->xGetLastError(Real(v), size, out);
        };
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~PowerCutVfs() { sqlite3_vfs_unregister(&vfs_); }
    PowerCutVfs(const PowerCutVfs&) = delete;
    PowerCutVfs& operator=(const PowerCutVfs&) = delete;

    /// The power goes after this many more writes; the write that finds it gone fails.
    void CutAfterWrites(long writes) {
        writesLeft_ = writes;
        dead_ = false;
    }
    bool PowerIsCut() const { return dead_; }

    /// Once every connection is closed: puts each file back to what a disk could hold after the cut, keeping
    /// each unsynced write with the given chance, and brings the power back.
    void Restore(double keepChance, std::mt19937& random) {
        std::bernoulli_distribution keep(keepChance);
        for (auto& [path, state] : files_) {
            if (!state.exists) continue;
            std::string image = state.synced;
            for (const Change& change : state.pending) {
                if (keep(random)) Apply(change, image);
            }
            std::ofstream(path, std::ios::binary | std::ios::trunc) << image;
            state.synced = image;
            state.pending.clear();
        }
        dead_ = false;
        writesLeft_ = -1;
    }

private:
    /// A write, or with truncate set, a cut to size offset.
    struct Change {
        sqlite3_int64 offset;
        std::string bytes;
        bool truncate;
    };
    struct FileState {
        std::string synced;
        std::vector<Change> pending;
        bool exists = true;
    };
    struct File {
        sqlite3_file base;
        PowerCutVfs* owner;
        FileState* state;  ///< nullptr for SQLite's nameless temporary files.
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static sqlite3_vfs* Real(sqlite3_vfs* v) { return static_cast<PowerCutVfs*>(v->pAppData)->real_; }
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static void Apply(const Change& change, std::string& image) {
        const auto offset = static_cast<std::size_t>(change.offset);
        if (change.truncate) {
            image.resize(offset);
            return;
        }
        if (image.size() < offset + change.bytes.size()) image.resize(offset + change.bytes.size(), '\0');
        image.replace(offset, change.bytes.size(), change.bytes);
    }

    bool Spend() {
        if (dead_) return false;
        if (writesLeft_ == 0) {
            dead_ = true;
            return false;
        }
        if (writesLeft_ > 0) --writesLeft_;
        return true;
    }

    static int Open(sqlite3_vfs* v, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<PowerCutVfs*>(v->pAppData);
        File* file = Of(f);
        file->owner = self;
        file->state = nullptr;
        const int rc = self->real_->xOpen(self->real_, name, file->Real(), flags, outFlags);
        if (rc != SQLITE_OK || !file->Real()->pMethods) {
            f->pMethods = nullptr;
            return rc;
        }
        if (name) {
            auto [it, fresh] = self->files_.try_emplace(name);
            // A file there before the test started is on the disk already.
            if (fresh) {
                std::ifstream in(name, std::ios::binary);
                it->second.synced.assign(std::istreambuf_iterator<char>(in), {});
            }
            it->second.exists = true;
            file->state = &it->second;
        }
        f->pMethods = &kMethods;
        return SQLITE_OK;
    }

    static int Delete(sqlite3_vfs* v, const char* name, int syncDir) {
        auto* self = static_cast<PowerCutVfs*>(v->pAppData);
        if (self->dead_) return SQLITE_IOERR_DELETE;
        // Kept, not erased: a file still open may point at it.
        if (const auto it = self->files_.find(name); it != self->files_.end()) it->second = FileState{{}, {}, false};
        return self->real_->xDelete(self->real_, name, syncDir);
    }

    static int Write(sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
        File* file = Of(f);
        if (!file->owner->Spend()) return SQLITE_IOERR_WRITE;
        if (file->state) {
            file->state->pending.push_back({offset, std::string(static_cast<const char*>(data), size), false});
        }
        return file->Real()->pMethods->xWrite(file->Real(), data, size, offset);
    }

    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        File* file = Of(f);
        if (!file->owner->Spend()) return SQLITE_IOERR_TRUNCATE;
        if (file->state) file->state->pending.push_back({size, {}, true});
        return file->Real()->pMethods->xTruncate(file->Real(), size);
    }

    static int Sync(sqlite3_file* f, int flags) {
        File* file = Of(f);
        if (file->owner->dead_) return SQLITE_IOERR_FSYNC;
        if (FileState* state = file->state) {
            for (const Change& change : state->pending) Apply(change, state->synced);
            state->pending.clear();
        }
        return file->Real()->pMethods->xSync(file->Real(), flags);
    }

    static constexpr sqlite3_io_methods kMethods = {
        2,
        [](sqlite3_file* f) {
            const int rc = Of(f)->Real()->pMethods->xClose(Of(f)->Real());
            f->pMethods = nullptr;
            return rc;
        },
        [](sqlite3_file* f, void* out, int size, sqlite3_int64 offset) {
            return Of(f)->Real()->pMethods->xRead(Of(f)->Real(), out, size, offset);
        },
        &Write,
        &Truncate,
        &Sync,
        [](sqlite3_file* f, sqlite3_int64* size) { return Of(f)->Real()->pMethods->xFileSize(Of(f)->Real(), size); },
        [](sqlite3_file* f, int level) { return Of(f)->Real()->pMethods->xLock(Of(f)->Real(), level); },
        [](sqlite3_file* f, int level) { return Of(f)->Real()->pMethods->xUnlock(Of(f)->Real(), level); },
        [](sqlite3_file* f, int* out) { return Of(f)->Real()->pMethods->xCheckReservedLock(Of(f)->Real(), out); },
        [](sqlite3_file* f, int op, void* arg) {
            return Of(f)->Real()->pMethods->xFileControl(Of(f)->Real(), op, arg);
        },
        [](sqlite3_file* f) { return Of(f)->Real()->pMethods->xSectorSize(Of(f)->Real()); },
        [](sqlite3_file* f) { return Of(f)->Real()->pMethods->xDeviceCharacteristics(Of(f)->Real()); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Of(f)->Real()->pMethods->xShmMap(Of(f)->Real(), page, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return Of(f)->Real()->pMethods->xShmLock(Of(f)->Real(), offset, n, flags);
        },
        [](sqlite3_file* f) { Of(f)->Real()->pMethods->xShmBarrier(Of(f)->Real()); },
        [](sqlite3_file* f, int deleteFlag) { return Of(f)->Real()->pMethods->xShmUnmap(Of(f)->Real(), deleteFlag); },
        nullptr,
        nullptr,
    };

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
    std::map<std::string, FileState> files_;
    long writesLeft_ = -1;
    bool dead_ = false;
};

}  // namespace vekt
