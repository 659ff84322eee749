// SPDX-License-Identifier: GPL-3.0-or-later

// The sanitizers' settings, compiled into every program of the sanitized build. An
// ASAN_OPTIONS, UBSAN_OPTIONS or LSAN_OPTIONS variable still overrides them one by one.

#define STRINGIFY(x) #x
#define DETECT_LEAKS(on) "detect_leaks=" STRINGIFY(on)

extern "C" {

// abort_on_error: a failure ends the program with a core-dump signal that the test runner
// reports, never with an ordinary exit code that a test might take for its own.
const char* __asan_default_options() {
    return DETECT_LEAKS(ZARNOK_DETECT_LEAKS) ":abort_on_error=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// What the libraries below us keep for the life of the process and leave to the system at exit:
// the sound server connection of Qt Multimedia's audio service, and D-Bus's shared connection.
const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\n"
           "leak:libdbus-1.so\n";
}
}
