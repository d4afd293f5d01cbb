// Sanitizer settings built into every test executable, so they hold however the
// test is started (ctest, by hand, under a debugger).
extern "C" {

// The leak check does not follow the dynamic thread-local blocks of the shared
// libraries: with Qt's loaded it can read a stale block at exit and crash after
// every test has passed. Qt's own thread data is suppressed below anyway.
const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Leaks inside system libraries that Qt loads (fontconfig, the platform plugins);
// none of them are ours. The C library keeps the search path of a locale it
// loaded through LOCPATH with its cache of locale files, for good.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Core\n"
           "leak:libdbus\n"
           "leak:__argz_add_sep\n";
}

}
