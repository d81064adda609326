// Linked into every program of a sanitized build, so that it needs no environment variable to run clean.

extern "C" {

// Mesa's drivers do not free what they set up. Nothing else is excused.
const char* __lsan_default_suppressions() { return "leak:_dri.so\n"; }

// A library that was unloaded has no name left to match, so none is unloaded.
int dlclose(void*) { return 0; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
