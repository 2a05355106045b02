#pragma once

#include <gtest/gtest.h>
#include <link.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace vekt {

/// Whether a shared library whose file name holds this text is mapped into this process.
inline bool LibraryLoaded(const char* nameFragment) {
    struct Search {
        const char* fragment;
        bool found = false;
    } search{nameFragment};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, s->fragment)) s->found = true;
            return 0;
        },
        &search);
    return search.found;
}

/// In a fresh run of this test program, which has loaded nothing else yet: the library is not mapped until
/// `use` runs, and is once it has. `use` returns false when what needs the library can't be done here (no
/// sound device, say), which passes.
inline void ExpectLoadedOnlyBy(const char* nameFragment, const std::function<bool()>& use) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (LibraryLoaded(nameFragment)) {
                std::fputs("loaded with the program\n", stderr);
                std::exit(1);
            }
            std::exit(!use() || LibraryLoaded(nameFragment) ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "")
        << nameFragment;
}

}  // namespace vekt
