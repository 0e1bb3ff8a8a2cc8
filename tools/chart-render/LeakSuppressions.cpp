// Text is laid out with Pango, whose fontconfig caches live until the process ends; in a build
// with LeakSanitizer they are not taken for leaks of the tool.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
