// The heap allocations the calling thread has made since it started: a measure of the work a
// piece of code does that is the same on a fast or a slow machine, busy or quiet. Counted only in
// programs that link thread_allocations.cpp, which puts a counting malloc before the C library's.
#pragma once

#include <cstdint>

std::uint64_t threadAllocations();
