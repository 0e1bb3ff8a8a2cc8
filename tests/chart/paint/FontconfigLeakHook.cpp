// Pictures replayed onto Cairo targets lay text out with Pango, whose fontconfig caches live
// until the process ends; LeakSanitizer is told they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
