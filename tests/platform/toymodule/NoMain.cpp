// A shared library that is not a module: it exports a function, but no MODX_Main.
extern "C" __attribute__((visibility("default"))) int toyNotAModule() { return 1; }
