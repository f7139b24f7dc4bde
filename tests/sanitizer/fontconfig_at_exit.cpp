// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every program of the sanitizer build (SANITIZE), the program itself and its
// tests, and into no other build: at exit each gives back what fontconfig still holds, as
// FcFini() does, before LeakSanitizer looks for what was lost.
//
// LeakSanitizer cannot follow a pattern of fontconfig to its values, which a pattern keeps as
// an offset from itself rather than as a pointer: the patterns that a configuration's rules
// hold (<selectfont>, say) show as lost while that configuration is still in use at exit,
// though fontconfig frees them with it. Qt leaves the current configuration in use: it calls
// FcInit() each time it reads the list of faces and never FcFini(), and since fontconfig
// 2.17 each FcInit() holds the current configuration until as many FcFini() calls give it
// back (earlier versions free it at the first). What LeakSanitizer reports after this was
// truly lost, by the program or by a library; nothing of fontconfig's is hidden from it.
#include <fontconfig/fontconfig.h>
#include <sanitizer/asan_interface.h>

#include <cstdlib>

namespace
{

void giveBackFontconfig()
{
    if (FcGetVersion() < 21700) {
        FcFini();
        return;
    }
    const FcConfig* current = FcConfigGetCurrent();
    // Freed memory stays poisoned: the configuration is gone once its memory is. A fontconfig
    // that never frees it leaves it to LeakSanitizer, rather than keep the program from ending.
    for (int held = 0; held < 1000 && !__asan_address_is_poisoned(current); ++held)
        FcFini();
}

// Registered before main(), so that it runs after whatever main() and the statics made since
// have given back (exit handlers run in the opposite order), and before LeakSanitizer's own
// check, which the sanitizer's start registered earlier still.
[[maybe_unused]] const int registered = std::atexit(giveBackFontconfig);

} // namespace
