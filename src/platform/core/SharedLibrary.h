#pragma once

#include <string>
#include <type_traits>

namespace vekt {

/// A shared library opened by name while the program runs, kept open for the life of the process, and the
/// functions found in it: for libraries the game needs only after it has started, whose loading at start
/// every run would otherwise pay.
class SharedLibrary {
public:
    /// Opens the library by its file name (its ABI name, such as "libcurl.so.4").
    explicit SharedLibrary(const char* fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Looks a function up by name into `into`, which is left null when the library lacks it.
    template <class Function>
    void Find(const char* name, Function& into) {
        static_assert(std::is_pointer_v<Function>, "a function pointer");
        into = reinterpret_cast<Function>(Symbol(name));
    }

    /// Why the library or one of the functions looked up is not there; empty when all are.
    const std::string& Error() const { return error_; }

private:
    void* Symbol(const char* name);

    const char* fileName_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace vekt
