// SPDX-License-Identifier: GPL-3.0-or-later

// Leaks one block on purpose, after a thread has come and gone: where LeakSanitizer works, it
// reports the block at exit; where it cannot stop the process's threads, it fails instead.
#include <cstdlib>
#include <thread>

int main() {
    std::thread([] {}).join();
    static void* volatile block;
    block = std::malloc(64);
    block = nullptr;
    return 0;
}
