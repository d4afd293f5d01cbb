// Sanitizer settings of the browser tests. The web engine's library frees
// some of its objects with a delete of another size and keeps memory to the
// end; neither is ours, so those two checks are eased here, and only here.
extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0:new_delete_type_mismatch=0";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Core\n"
           "leak:libQt6WebEngineCore\n"
           "leak:libdbus\n";
}

}
