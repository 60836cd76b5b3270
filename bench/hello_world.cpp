// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The floor of the command line's process benchmark: a C++ program that prints one line.
#include <iostream>

int main() {
    std::cout << "hello, world\n";
    return 0;
}
